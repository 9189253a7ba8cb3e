// The picture of the line beside the terminal: a coordinate plane with the
// two points the user typed, the line through them and the program's own
// equation line as the caption.
//
// Outline:
//   1. What to fit: both points, the y-intercept where the line has one, the
//      origin when it is near.
//   2. Scaled units: every value is multiplied by one power of two, so that
//      the largest lies near 1. That product is exact, nothing overflows
//      however large the values are, and the tiniest ones keep their digits.
//   3. The view: the fitted box with a margin, the same scale on both axes
//      unless one axis would then hold its points in a sliver; a view too
//      narrow for the digits of a double around it takes in zero as well.
//   4. Ticks: round steps of 1, 2 or 5 times a power of ten; their labels are
//      made from whole numbers and a decimal exponent, so they are exact.
//   5. Drawing: grid, axes and their names, labels, the line clipped to the
//      plane, the y-intercept's mark, the dots.
//   6. Zoom: the fitted view halved or doubled a whole number of times about
//      the middle of the two points, then steps 4 and 5 as before; the dots
//      and the line come from the same mapping, so they stay exact.
//
// The coordinates' labels and the caption are texts the program itself
// rendered; nothing here formats a coordinate.

export const createLinePicture = (function () {
  const SVG_NS = 'http://www.w3.org/2000/svg';

  const WIDTH = 480;
  const HEIGHT = 480;
  const FONT_SIZE = 12;
  // Monospace glyphs are close to 0.6 em wide: enough to keep every text
  // inside the picture.
  const GLYPH_WIDTH = FONT_SIZE * 0.6;
  const TOP_ROOM = 26;
  const RIGHT_ROOM = 14;
  const BOTTOM_ROOM = 30;
  const MARGIN_SHARE = 0.1;
  // An axis whose points would fill less than this share of it under one
  // common scale gets a scale of its own.
  const SQUASHED_SHARE = 0.1;
  // A view narrower than this share of the values in it would need labels of
  // more digits than a reader can take in.
  const NARROWEST_RELATIVE_SPAN = 1e-6;
  const TARGET_TICKS = 6;
  const FURTHEST_INTERCEPT = 2 ** 900;
  const LONGEST_LABEL_LINE = 36;
  // Zooming out further only shrinks the points into the middle; zooming
  // in stops where the view would grow too narrow for its labels.
  const FURTHEST_ZOOM_OUT = -8;

  // The picture carries its own look, so that it reads the same wherever it
  // is shown.
  const STYLE = `
  .plane { fill: #ffffff; stroke: #9aa3ad; }
  .grid { stroke: #e3e7eb; stroke-width: 1; }
  .axis { stroke: #4a5560; stroke-width: 1.5; }
  .the-line { stroke: #1565c0; stroke-width: 2; }
  .point { fill: #c62828; }
  text { fill: #26313b; }
  .point-label, .tick-label { paint-order: stroke; stroke: #ffffff; stroke-width: 3px; stroke-linejoin: round; }
  .point-label { fill: #8e1c1c; }
  .scale-note { fill: #8a5a00; font-style: italic; }
  .axis-name { fill: #26313b; font-style: italic; font-weight: bold; }
  .intercept-mark { fill: #ffffff; stroke: #2e7d32; stroke-width: 2; }
  .intercept-label { fill: #1b5e20; paint-order: stroke; stroke: #ffffff; stroke-width: 3px; stroke-linejoin: round; }
  `;

  // 1. What to fit, in scaled units.

  function scaleExponent(values) {
    const largest = Math.max(...values.map(Math.abs));
    if (largest === 0) return 0;
    // Math.log2 may be off by one next to a power of two; the largest value
    // then lies near 0.5 or near 2 instead of 1, which does as well.
    return -(Math.floor(Math.log2(largest)) + 1);
  }

  // value × 2^exponent in steps small enough that no partial product
  // overflows or underflows on the way.
  function timesPowerOfTwo(value, exponent) {
    let result = value;
    let left = exponent;
    while (left !== 0) {
      const step = Math.max(-1000, Math.min(1000, left));
      result *= 2 ** step;
      left -= step;
    }
    return result;
  }

  function kindOfLine(first, second) {
    if (first.x === second.x && first.y === second.y) return 'same-point';
    if (first.x === second.x) return 'vertical';
    return 'sloped';
  }

  function rangeOf(values) {
    return {low: Math.min(...values), high: Math.max(...values)};
  }

  function distanceToRange(value, range) {
    if (value < range.low) return range.low - value;
    if (value > range.high) return value - range.high;
    return 0;
  }

  function fittedBox(points, kind) {
    const xs = points.map((point) => point.x);
    const ys = points.map((point) => point.y);
    if (kind === 'sloped') {
      const [first, second] = points;
      const intercept = first.y - first.x * ((second.y - first.y) / (second.x - first.x));
      // An intercept further out than this lies beyond every double the
      // points could be; the line is then all but vertical at the points.
      if (Math.abs(intercept) < FURTHEST_INTERCEPT) {
        xs.push(0);
        ys.push(intercept);
      }
    }
    const x = rangeOf(xs);
    const y = rangeOf(ys);
    // A lone point has no span to measure nearness by: the origin goes with
    // it, to show where it lies.
    const widest = Math.max(x.high - x.low, y.high - y.low);
    if (widest === 0 || Math.max(distanceToRange(0, x), distanceToRange(0, y)) <= widest) {
      x.low = Math.min(x.low, 0);
      x.high = Math.max(x.high, 0);
      y.low = Math.min(y.low, 0);
      y.high = Math.max(y.high, 0);
    }
    return {x, y};
  }

  // 3. The view.

  function spanOf(range) {
    return range.high - range.low;
  }

  function centredRange(range, span) {
    const centre = range.low / 2 + range.high / 2;
    return {low: centre - span / 2, high: centre + span / 2};
  }

  function withZero(range) {
    return {low: Math.min(range.low, 0), high: Math.max(range.high, 0)};
  }

  function tooNarrow(range) {
    const centre = Math.abs(range.low / 2 + range.high / 2);
    return spanOf(range) < centre * NARROWEST_RELATIVE_SPAN;
  }

  function viewOf(box, plot) {
    let x = box.x;
    let y = box.y;
    if (spanOf(x) === 0 && spanOf(y) === 0) {
      // Only the origin itself comes here: the origin is always near a
      // lone point.
      x = {low: x.low - 1, high: x.high + 1};
      y = {low: y.low - 1, high: y.high + 1};
    }
    const grow = 1 + 2 * MARGIN_SHARE;
    const unit = Math.max((spanOf(x) * grow) / plot.width, (spanOf(y) * grow) / plot.height);
    const equal = {x: centredRange(x, unit * plot.width), y: centredRange(y, unit * plot.height)};
    const squashed =
      spanOf(x) > 0 &&
      spanOf(y) > 0 &&
      Math.min(spanOf(x) / spanOf(equal.x), spanOf(y) / spanOf(equal.y)) < SQUASHED_SHARE;
    const view = squashed
      ? {x: centredRange(x, spanOf(x) * grow), y: centredRange(y, spanOf(y) * grow), equalScale: false}
      : {...equal, equalScale: true};
    if (tooNarrow(view.x) || tooNarrow(view.y)) {
      return viewOf({x: tooNarrow(view.x) ? withZero(box.x) : box.x, y: tooNarrow(view.y) ? withZero(box.y) : box.y}, plot);
    }
    return view;
  }

  // 6. Zoom: 2^zoom times as large, about the middle of the two points, which
  // lies on the line, so that the line and the points stay in view.

  function aroundPoint(centre, span) {
    return {low: centre - span / 2, high: centre + span / 2};
  }

  function zoomedView(view, zoom, points) {
    if (zoom === 0) return view;
    const factor = 2 ** -zoom;
    const [first, second] = points;
    return {
      x: aroundPoint(first.x / 2 + second.x / 2, spanOf(view.x) * factor),
      y: aroundPoint(first.y / 2 + second.y / 2, spanOf(view.y) * factor),
      equalScale: view.equalScale,
    };
  }

  function canZoomIn(picture, zoom) {
    const given = [picture.first, picture.second];
    const kind = kindOfLine(...given);
    const scale = scaleExponent(given.flatMap((point) => [point.x, point.y]));
    const scaled = given.map((point) => ({x: timesPowerOfTwo(point.x, scale), y: timesPowerOfTwo(point.y, scale)}));
    const plot = {left: 0, top: 0, width: WIDTH, height: HEIGHT};
    const view = zoomedView(viewOf(fittedBox(scaled, kind), plot), zoom + 1, scaled);
    return !tooNarrow(view.x) && !tooNarrow(view.y);
  }

  // 4. Ticks.

  // A step of 1, 2 or 5 × 10^decimalExponent, near span / TARGET_TICKS, with
  // span given in units of 2^-scale.
  function roundStep(span, scale) {
    const logarithm = Math.log10(span / TARGET_TICKS) - scale * Math.log10(2);
    let decimalExponent = Math.floor(logarithm);
    const leading = 10 ** (logarithm - decimalExponent);
    let digit = [1, 2, 5, 10].find((candidate) => candidate >= leading * (1 - 1e-12)) ?? 10;
    if (digit === 10) {
      digit = 1;
      decimalExponent += 1;
    }
    return {digit, decimalExponent, scaled: scaledDecimal(digit, decimalExponent, scale)};
  }

  // digit × 10^decimalExponent × 2^scale, a value near 1. Where 10^decimalExponent
  // is a normal double the product is exact but for its one rounding; beyond
  // that the power goes through its logarithm, off by a few parts in 10^13,
  // far less than a pixel.
  function scaledDecimal(digit, decimalExponent, scale) {
    if (Math.abs(decimalExponent) <= 300) return timesPowerOfTwo(digit * 10 ** decimalExponent, scale);
    const binaryExponent = decimalExponent * Math.log2(10) + scale;
    const whole = Math.floor(binaryExponent);
    return timesPowerOfTwo(digit * 2 ** (binaryExponent - whole), whole);
  }

  function digitsOf(whole) {
    let digits = '';
    let left = whole;
    do {
      digits = String.fromCharCode(48 + (left % 10)) + digits;
      left = Math.floor(left / 10);
    } while (left > 0);
    return digits;
  }

  function threeDigitExponent(exponent) {
    const digits = digitsOf(Math.abs(exponent));
    return (exponent < 0 ? '-' : '+') + '0'.repeat(Math.max(0, 3 - digits.length)) + digits;
  }

  // The label of multiple × 10^decimalExponent, multiple a whole number: fixed
  // point or, where that would be long, the mantissa and E with a signed
  // exponent of three digits, the form the program uses for large numbers.
  function tickLabel(multiple, decimalExponent, exponentForm) {
    if (multiple === 0) return '0';
    let digits = digitsOf(Math.abs(multiple));
    let exponent = decimalExponent;
    while (digits.length > 1 && digits.endsWith('0')) {
      digits = digits.slice(0, -1);
      exponent += 1;
    }
    const sign = multiple < 0 ? '-' : '';
    if (exponentForm) {
      const mantissa = digits.length > 1 ? `${digits[0]}.${digits.slice(1)}` : digits;
      return `${sign}${mantissa}E${threeDigitExponent(exponent + digits.length - 1)}`;
    }
    if (exponent >= 0) return sign + digits + '0'.repeat(exponent);
    const padded = '0'.repeat(Math.max(0, -exponent - digits.length + 1)) + digits;
    return `${sign}${padded.slice(0, exponent)}.${padded.slice(exponent)}`;
  }

  function ticksOf(range, scale) {
    const step = roundStep(spanOf(range), scale);
    const first = Math.ceil(range.low / step.scaled);
    const last = Math.floor(range.high / step.scaled);
    const largestLeadingExponent =
      step.decimalExponent + digitsOf(Math.max(Math.abs(first), Math.abs(last)) * step.digit).length - 1;
    const exponentForm = step.decimalExponent < -5 || largestLeadingExponent >= 7;
    const ticks = [];
    for (let index = first; index <= last; index += 1) {
      ticks.push({scaled: index * step.scaled, label: tickLabel(index * step.digit, step.decimalExponent, exponentForm)});
    }
    return ticks;
  }

  // 5. Drawing.

  function element(name, attributes = {}, text = undefined) {
    const node = document.createElementNS(SVG_NS, name);
    for (const [attribute, value] of Object.entries(attributes)) node.setAttribute(attribute, String(value));
    if (text !== undefined) node.textContent = text;
    return node;
  }

  function textWidth(text) {
    return text.length * GLYPH_WIDTH;
  }

  function mapping(view, plot) {
    return {
      x: (value) => plot.left + ((value - view.x.low) / spanOf(view.x)) * plot.width,
      y: (value) => plot.top + plot.height - ((value - view.y.low) / spanOf(view.y)) * plot.height,
    };
  }

  // Every how many ticks a label fits beside the next.
  function labelStride(ticks, spacing, widthOf) {
    const widest = Math.max(...ticks.map((tick) => widthOf(tick.label)));
    for (const stride of [1, 2, 5, 10, 20, 50]) {
      if (stride * spacing >= widest + 6) return stride;
    }
    return 100;
  }

  // Where a direction from a point inside the plot leaves it, both ways.
  function acrossThePlot(from, direction, plot) {
    let leave = Infinity;
    let enter = -Infinity;
    const limits = [
      [direction.x, from.x, plot.left, plot.left + plot.width],
      [direction.y, from.y, plot.top, plot.top + plot.height],
    ];
    for (const [towards, start, low, high] of limits) {
      if (towards === 0) continue;
      const one = (low - start) / towards;
      const other = (high - start) / towards;
      enter = Math.max(enter, Math.min(one, other));
      leave = Math.min(leave, Math.max(one, other));
    }
    return [
      {x: from.x + enter * direction.x, y: from.y + enter * direction.y},
      {x: from.x + leave * direction.x, y: from.y + leave * direction.y},
    ];
  }

  // The line's direction on the screen, from the differences of the values
  // as typed, so that it holds where the scaled differences are too small to
  // tell apart from zero.
  function screenDirection(first, second, view, plot) {
    let across = second.x - first.x;
    let up = second.y - first.y;
    if (!Number.isFinite(across) || !Number.isFinite(up)) {
      across = second.x / 2 - first.x / 2;
      up = second.y / 2 - first.y / 2;
    }
    const larger = Math.max(Math.abs(across), Math.abs(up));
    const unitsPerPixel = {x: spanOf(view.x) / plot.width, y: spanOf(view.y) / plot.height};
    const direction = {x: across / larger, y: -(up / larger) * (unitsPerPixel.x / unitsPerPixel.y)};
    const longer = Math.max(Math.abs(direction.x), Math.abs(direction.y));
    return {x: direction.x / longer, y: direction.y / longer};
  }

  function insideThePlot(at, plot) {
    const margin = 0.5;
    return at.x >= plot.left - margin && at.x <= plot.left + plot.width + margin &&
      at.y >= plot.top - margin && at.y <= plot.top + plot.height + margin;
  }

  function crossesThePlot(from, to, plot) {
    return Number.isFinite(from.x) && Number.isFinite(to.x) && insideThePlot(from, plot) && insideThePlot(to, plot) &&
      (from.x !== to.x || from.y !== to.y);
  }

  // The y-intercept, where the line meets the y-axis, marked with a ring and
  // named when it is in view. Its value is in the equation; the picture
  // writes no number of its own.
  function markIntercept(svg, scaled, view, map, plot) {
    const [first, second] = scaled;
    const intercept = first.y - first.x * ((second.y - first.y) / (second.x - first.x));
    if (!Number.isFinite(intercept)) return;
    const at = {x: map.x(0), y: map.y(intercept)};
    if (!insideThePlot(at, plot)) return;
    svg.appendChild(element('circle', {class: 'intercept-mark', cx: at.x, cy: at.y, r: 6}));
    const name = 'y-intercept';
    const width = textWidth(name);
    const leftward = at.x > WIDTH / 2;
    const start = Math.max(2, Math.min(WIDTH - 2 - width, leftward ? at.x - 10 - width : at.x + 10));
    const baseline = Math.max(FONT_SIZE + 2, Math.min(HEIGHT - 4, at.y + FONT_SIZE / 3));
    svg.appendChild(element('text', {class: 'intercept-label', x: start, y: baseline}, name));
  }

  function pointText(point) {
    return `(${point.xText}, ${point.yText})`;
  }

  function labelLines(point) {
    const whole = pointText(point);
    if (whole.length <= LONGEST_LABEL_LINE) return [whole];
    return [`(${point.xText},`, ` ${point.yText})`];
  }

  function drawPointLabel(svg, point, at, below) {
    const lines = labelLines(point);
    const width = Math.max(...lines.map(textWidth));
    const rightward = at.x < WIDTH / 2;
    const start = Math.max(2, Math.min(WIDTH - 2 - width, rightward ? at.x + 8 : at.x - 8 - width));
    const lineHeight = FONT_SIZE + 2;
    const firstBaseline = below ? at.y + 8 + FONT_SIZE : at.y - 8 - (lines.length - 1) * lineHeight;
    const top = Math.max(FONT_SIZE + 2, Math.min(HEIGHT - 4 - (lines.length - 1) * lineHeight, firstBaseline));
    const label = element('text', {class: 'point-label', x: start, y: top});
    lines.forEach((line, index) => {
      label.appendChild(element('tspan', {x: start, dy: index === 0 ? 0 : lineHeight}, line));
    });
    svg.appendChild(label);
  }

  function describe(picture, kind) {
    const first = pointText(picture.first);
    const second = pointText(picture.second);
    if (kind === 'same-point') {
      return {
        title: `The point ${first}, given twice`,
        description: `A coordinate plane with the point ${first}, given as both points, so no line is drawn. ${picture.caption}`,
      };
    }
    const line = kind === 'vertical' ? 'the vertical line' : 'the line';
    return {
      title: `The line through ${first} and ${second}`,
      description: `A coordinate plane with the points ${first} and ${second} and ${line} through them: ${picture.caption}`,
    };
  }

  function drawPlane(picture, idPrefix, zoom) {
    const given = [picture.first, picture.second];
    const kind = kindOfLine(...given);
    const scale = scaleExponent(given.flatMap((point) => [point.x, point.y]));
    const scaled = given.map((point) => ({x: timesPowerOfTwo(point.x, scale), y: timesPowerOfTwo(point.y, scale)}));

    // The y labels' width decides the room on the left, and the room the
    // view and so the labels: widen the room until they fit.
    let left = 24;
    let view;
    let plot;
    let xTicks;
    let yTicks;
    for (let pass = 0; pass < 4; pass += 1) {
      plot = {left, top: TOP_ROOM, width: WIDTH - left - RIGHT_ROOM, height: HEIGHT - TOP_ROOM - BOTTOM_ROOM};
      view = zoomedView(viewOf(fittedBox(scaled, kind), plot), zoom, scaled);
      xTicks = ticksOf(view.x, scale);
      yTicks = ticksOf(view.y, scale);
      const needed = Math.ceil(Math.max(...yTicks.map((tick) => textWidth(tick.label)))) + 12;
      if (needed <= left) break;
      left = needed;
    }
    const map = mapping(view, plot);
    const {title, description} = describe(picture, kind);

    const svg = element('svg', {
      viewBox: `0 0 ${WIDTH} ${HEIGHT}`,
      role: 'img',
      'aria-labelledby': `${idPrefix}-title`,
      'aria-describedby': `${idPrefix}-description`,
      class: 'line-picture',
      'font-family': 'monospace',
      'font-size': FONT_SIZE,
    });
    svg.appendChild(element('title', {id: `${idPrefix}-title`}, title));
    svg.appendChild(element('desc', {id: `${idPrefix}-description`}, description));
    svg.appendChild(element('style', {}, STYLE));
    const clip = element('clipPath', {id: `${idPrefix}-plane`});
    clip.appendChild(element('rect', {x: plot.left, y: plot.top, width: plot.width, height: plot.height}));
    svg.appendChild(clip);
    svg.appendChild(element('rect', {class: 'plane', x: plot.left, y: plot.top, width: plot.width, height: plot.height}));

    const bottom = plot.top + plot.height;
    const right = plot.left + plot.width;
    const xSpacing = xTicks.length > 1 ? map.x(xTicks[1].scaled) - map.x(xTicks[0].scaled) : plot.width;
    const xStride = labelStride(xTicks, xSpacing, textWidth);
    xTicks.forEach((tick, index) => {
      const at = map.x(tick.scaled);
      svg.appendChild(element('line', {class: 'grid grid-x', 'data-value': tick.label, x1: at, y1: plot.top, x2: at, y2: bottom}));
      if (index % xStride !== 0) return;
      const width = textWidth(tick.label);
      const start = Math.max(2, Math.min(WIDTH - 2 - width, at - width / 2));
      svg.appendChild(element('text', {class: 'tick-label tick-label-x', x: start, y: bottom + FONT_SIZE + 6}, tick.label));
    });
    const ySpacing = yTicks.length > 1 ? map.y(yTicks[0].scaled) - map.y(yTicks[1].scaled) : plot.height;
    const yStride = labelStride(yTicks, ySpacing, () => FONT_SIZE);
    yTicks.forEach((tick, index) => {
      const at = map.y(tick.scaled);
      svg.appendChild(element('line', {class: 'grid grid-y', 'data-value': tick.label, x1: plot.left, y1: at, x2: right, y2: at}));
      if (index % yStride !== 0) return;
      svg.appendChild(
        element('text', {class: 'tick-label tick-label-y', x: plot.left - 6, y: at + FONT_SIZE / 3, 'text-anchor': 'end'}, tick.label),
      );
    });
    // Each axis is named at its far end, or at the plane's edge when the
    // axis itself is out of view.
    const yAxisInView = view.x.low <= 0 && view.x.high >= 0;
    const xAxisInView = view.y.low <= 0 && view.y.high >= 0;
    if (yAxisInView) {
      const at = map.x(0);
      svg.appendChild(element('line', {class: 'axis axis-y', x1: at, y1: plot.top, x2: at, y2: bottom}));
    }
    if (xAxisInView) {
      const at = map.y(0);
      svg.appendChild(element('line', {class: 'axis axis-x', x1: plot.left, y1: at, x2: right, y2: at}));
    }
    const xNameAt = xAxisInView ? Math.min(bottom - 4, Math.max(plot.top + FONT_SIZE, map.y(0) - 5)) : bottom - 4;
    svg.appendChild(element('text', {class: 'axis-name axis-name-x', x: right - 4, y: xNameAt, 'text-anchor': 'end'}, 'x'));
    const yNameAt = yAxisInView ? Math.min(right - 12, Math.max(plot.left + 4, map.x(0) + 5)) : plot.left + 4;
    svg.appendChild(element('text', {class: 'axis-name axis-name-y', x: yNameAt, y: plot.top + FONT_SIZE + 2}, 'y'));
    if (!view.equalScale) {
      svg.appendChild(element('text', {class: 'scale-note', x: plot.left, y: FONT_SIZE + 4}, 'The x and y scales differ'));
    }

    const dots = scaled.map((point) => ({x: map.x(point.x), y: map.y(point.y)}));
    if (kind !== 'same-point') {
      const direction =
        kind === 'vertical' ? {x: 0, y: 1} : screenDirection(picture.first, picture.second, view, plot);
      const [from, to] = acrossThePlot(dots[0], direction, plot);
      // Zoomed in, the line may pass the plane by.
      if (crossesThePlot(from, to, plot)) {
        svg.appendChild(
          element('line', {class: 'the-line', x1: from.x, y1: from.y, x2: to.x, y2: to.y, 'clip-path': `url(#${idPrefix}-plane)`}),
        );
      }
    }
    if (kind === 'sloped') markIntercept(svg, scaled, view, map, plot);
    const shown = kind === 'same-point' ? [0] : [0, 1];
    // Each label goes on the side away from the other point, so that two
    // points close together keep their labels apart.
    const firstBelow = dots[1].y < dots[0].y || (dots[1].y === dots[0].y && dots[1].x < dots[0].x);
    for (const index of shown) {
      // Zoomed in, a point may lie outside the plane: it is not drawn.
      if (!insideThePlot(dots[index], plot)) continue;
      svg.appendChild(element('circle', {class: 'point', cx: dots[index].x, cy: dots[index].y, r: 4}));
      drawPointLabel(svg, given[index], dots[index], index === 0 ? firstBelow : !firstBelow);
    }
    return svg;
  }

  // The picture in its figure: draw(picture) replaces whatever was there, with
  // picture = {first, second, caption}, each point {x, y, xText, yText}, the
  // texts as the program showed them; clear() leaves the figure empty.
  //
  // zoomIn(), zoomOut() and resetZoom() draw the same picture again nearer
  // or further; each gives false when there is no picture or no further to
  // go. svgText() is the picture as a file of its own.
  function createLinePicture(figure) {
    let drawn = 0;
    let shown = null;
    let zoom = 0;
    const render = () => {
      drawn += 1;
      const caption = document.createElement('figcaption');
      caption.className = 'line-picture-caption';
      // The program's blanks are part of its text: two of them stand
      // before the sign of an intercept.
      caption.style.whiteSpace = 'pre-wrap';
      caption.textContent = shown.caption;
      figure.replaceChildren(drawPlane(shown, `line-picture-${drawn}`, zoom), caption);
      figure.hidden = false;
    };
    const clear = () => {
      shown = null;
      zoom = 0;
      figure.replaceChildren();
      figure.hidden = true;
    };
    const draw = (picture) => {
      shown = picture;
      zoom = 0;
      render();
    };
    const zoomTo = (wanted) => {
      if (shown === null || wanted === zoom) return false;
      if (wanted > zoom && !canZoomIn(shown, zoom)) return false;
      if (wanted < FURTHEST_ZOOM_OUT) return false;
      zoom = wanted;
      render();
      return true;
    };
    const svgText = () => {
      const svg = figure.querySelector('svg');
      if (!svg) return null;
      const copy = svg.cloneNode(true);
      copy.setAttribute('xmlns', SVG_NS);
      copy.setAttribute('width', String(WIDTH));
      copy.setAttribute('height', String(HEIGHT));
      return '<?xml version="1.0" encoding="UTF-8"?>\n' + new XMLSerializer().serializeToString(copy) + '\n';
    };
    clear();
    return {
      draw,
      clear,
      zoomIn: () => zoomTo(zoom + 1),
      zoomOut: () => zoomTo(zoom - 1),
      resetZoom: () => zoomTo(0),
      zoom: () => zoom,
      title: () => (shown === null ? null : describe(shown, kindOfLine(shown.first, shown.second)).title),
      svgText,
    };
  }

  return createLinePicture;
})();
