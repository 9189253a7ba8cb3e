// The picture of the line beside the terminal: a coordinate plane with the
// two points the user typed, the line through them and the program's own
// equation line as the caption.
//
// Outline:
//   1. What to fit: both points, and the y-intercept and the origin when
//      they are near enough to leave the points apart on the screen.
//   2. Scaled units: every value is multiplied by one power of two, so that
//      the largest lies near 1. That product is exact, nothing overflows
//      however large the values are, and the tiniest ones keep their digits.
//   3. The view: the fitted box with a margin, the same scale on both axes
//      unless one axis would then hold its points in a sliver; an axis too
//      narrow for the digits of a double around it is widened to the
//      narrowest span its labels can tell apart.
//   4. Zoom and pan: the fitted view 2^zoom times as near about a centre;
//      a zoom keeps both points in view while they fit in it, a pan moves
//      the centre.
//   5. Ticks: round steps of 1, 2 or 5 times a power of ten; their labels are
//      made from whole numbers and a decimal exponent, so they are exact.
//   6. Sizes: the picture's units are the CSS pixels of its box and its text
//      takes the box's font size, so that both follow the browser's zoom and
//      font size; the glyphs are measured in that font.
//   7. Drawing: grid, axes, the line clipped to the plane, the dots and the
//      y-intercept's ring, then every word in the first free place of its
//      own list, so that no word covers a dot or another word. The dots and
//      the line come from one mapping, so they stay exact at every zoom.
//
// The coordinates' labels and the caption are texts the program itself
// rendered; nothing here formats a coordinate.

export const createLinePicture = (function () {
  const SVG_NS = 'http://www.w3.org/2000/svg';

  // Where the picture's box has no size of its own (a page without the
  // page's style), it is drawn at this size and with this font.
  const FALLBACK_SIZE = { width: 480, height: 480, fontSize: 12 };
  const MARGIN_SHARE = 0.1;
  // An axis whose points would fill less than this share of it under one
  // common scale gets a scale of its own.
  const SQUASHED_SHARE = 0.1;
  // A view narrower than this share of the values in it would need labels of
  // more digits than a reader can take in.
  const NARROWEST_RELATIVE_SPAN = 1e-6;
  const TARGET_TICKS = 6;
  const FURTHEST_INTERCEPT = 2 ** 900;
  // The y-intercept and the origin are taken in while the box they make is
  // at most this many times as wide as the two points' own: further out
  // they would crowd the two dots into one. Zooming out shows them.
  const NEAR_ENOUGH = 10;
  // A zoom keeps each point at least this share of the view from its edge.
  const KEPT_SHARE = 0.06;
  // One press of an arrow key moves the view by this share of it.
  const PAN_SHARE = 0.125;
  // Zooming out 4096 times takes in an intercept a thousand times as far
  // as the points are apart; further out only shrinks them into the
  // middle. Zooming in stops where the view would grow too narrow for its
  // labels.
  const FURTHEST_ZOOM_OUT = -12;
  const LONGEST_LABEL_LINE = 36;
  const DOT_RADIUS = 4;
  const RING_RADIUS = 6;
  // Room between a word and what it names, and around every word and dot
  // when they are kept apart (a word's white outline is 1.5 wide).
  const GAP = 6;
  const CLEARANCE = 2;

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
    return { low: Math.min(...values), high: Math.max(...values) };
  }

  function distanceToRange(value, range) {
    if (value < range.low) return range.low - value;
    if (value > range.high) return value - range.high;
    return 0;
  }

  function widestOf(box) {
    return Math.max(box.x.high - box.x.low, box.y.high - box.y.low);
  }

  function takingIn(box, x, y) {
    return {
      x: { low: Math.min(box.x.low, x), high: Math.max(box.x.high, x) },
      y: { low: Math.min(box.y.low, y), high: Math.max(box.y.high, y) },
    };
  }

  function fittedBox(points, kind) {
    let box = { x: rangeOf(points.map((point) => point.x)), y: rangeOf(points.map((point) => point.y)) };
    const own = widestOf(box);
    if (kind === 'sloped') {
      const [first, second] = points;
      const intercept = first.y - first.x * ((second.y - first.y) / (second.x - first.x));
      // An intercept further out than this lies beyond every double the
      // points could be; the line is then all but vertical at the points.
      if (Math.abs(intercept) < FURTHEST_INTERCEPT) {
        const withIntercept = takingIn(box, 0, intercept);
        if (widestOf(withIntercept) <= own * NEAR_ENOUGH) box = withIntercept;
      }
    }
    // A lone point has no span to measure nearness by: the origin goes with
    // it, to show where it lies.
    const widest = widestOf(box);
    const nearOrigin = Math.max(distanceToRange(0, box.x), distanceToRange(0, box.y)) <= widest;
    if (widest === 0 || (nearOrigin && widestOf(takingIn(box, 0, 0)) <= own * NEAR_ENOUGH)) box = takingIn(box, 0, 0);
    return box;
  }

  // 3. The view.

  function spanOf(range) {
    return range.high - range.low;
  }

  function middleOf(range) {
    return range.low / 2 + range.high / 2;
  }

  function centredRange(range, span) {
    const centre = middleOf(range);
    return { low: centre - span / 2, high: centre + span / 2 };
  }

  function narrowestSpan(range) {
    return Math.abs(middleOf(range)) * NARROWEST_RELATIVE_SPAN;
  }

  function tooNarrow(range) {
    return spanOf(range) < narrowestSpan(range);
  }

  // The box's range widened about its middle, so that the view made of it
  // is just wide enough for its labels.
  function widenedForLabels(range) {
    return centredRange(range, (narrowestSpan(range) * 1.001) / (1 + 2 * MARGIN_SHARE));
  }

  function viewOf(box, plot) {
    let x = box.x;
    let y = box.y;
    if (spanOf(x) === 0 && spanOf(y) === 0) {
      // Only the origin itself comes here: the origin is always near a
      // lone point.
      x = { low: x.low - 1, high: x.high + 1 };
      y = { low: y.low - 1, high: y.high + 1 };
    }
    const grow = 1 + 2 * MARGIN_SHARE;
    const unit = Math.max((spanOf(x) * grow) / plot.width, (spanOf(y) * grow) / plot.height);
    const equal = { x: centredRange(x, unit * plot.width), y: centredRange(y, unit * plot.height) };
    const squashed =
      spanOf(x) > 0 &&
      spanOf(y) > 0 &&
      Math.min(spanOf(x) / spanOf(equal.x), spanOf(y) / spanOf(equal.y)) < SQUASHED_SHARE;
    const view = squashed
      ? { x: centredRange(x, spanOf(x) * grow), y: centredRange(y, spanOf(y) * grow), equalScale: false }
      : { ...equal, equalScale: true };
    if (tooNarrow(view.x) || tooNarrow(view.y)) {
      return viewOf(
        { x: tooNarrow(view.x) ? widenedForLabels(x) : x, y: tooNarrow(view.y) ? widenedForLabels(y) : y },
        plot,
      );
    }
    return view;
  }

  // 4. Zoom and pan. place = {zoom, centre, keepPoints}: the spans are the
  // fitted view's over 2^zoom, about centre (the fitted view's middle when
  // null). Keeping the points moves the centre as little as takes both in,
  // with a margin, while they fit; along an axis where they do not fit it
  // centres their middle, which lies on the line, so the line stays in view.

  function aroundPoint(centre, span) {
    return { low: centre - span / 2, high: centre + span / 2 };
  }

  function keptCentre(centre, span, values) {
    const low = Math.min(...values);
    const high = Math.max(...values);
    const room = span * (1 - 2 * KEPT_SHARE);
    if (high - low > room) return low / 2 + high / 2;
    return Math.min(low + room / 2, Math.max(high - room / 2, centre));
  }

  function placedView(fitted, place, points) {
    if (place.zoom === 0 && place.centre === null) return fitted;
    const factor = 2 ** -place.zoom;
    const span = { x: spanOf(fitted.x) * factor, y: spanOf(fitted.y) * factor };
    let centre = place.centre ?? { x: middleOf(fitted.x), y: middleOf(fitted.y) };
    if (place.keepPoints) {
      centre = {
        x: keptCentre(
          centre.x,
          span.x,
          points.map((point) => point.x),
        ),
        y: keptCentre(
          centre.y,
          span.y,
          points.map((point) => point.y),
        ),
      };
    }
    return { x: aroundPoint(centre.x, span.x), y: aroundPoint(centre.y, span.y), equalScale: fitted.equalScale };
  }

  // 5. Ticks.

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
    return { digit, decimalExponent, scaled: scaledDecimal(digit, decimalExponent, scale) };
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
      ticks.push({
        scaled: index * step.scaled,
        label: tickLabel(index * step.digit, step.decimalExponent, exponentForm),
      });
    }
    return ticks;
  }

  // 6. Sizes: the font's advance and extent, measured once for each size;
  // the picture's words are monospace, so a word's width is its length
  // times the advance.

  const fonts = new Map();

  function fontAt(size) {
    if (!fonts.has(size)) {
      const font = { size, advance: size * 0.6, ascent: size * 0.95, descent: size * 0.3 };
      const context = document.createElement('canvas').getContext('2d');
      if (context) {
        context.font = `${size}px monospace`;
        const metrics = context.measureText('0');
        font.advance = metrics.width || font.advance;
        font.ascent = metrics.fontBoundingBoxAscent || font.ascent;
        font.descent = metrics.fontBoundingBoxDescent || font.descent;
      }
      font.lineHeight = Math.ceil(font.ascent + font.descent) + 1;
      fonts.set(size, font);
    }
    return fonts.get(size);
  }

  function wordSize(lines, font) {
    return {
      width: Math.max(...lines.map((line) => line.length)) * font.advance,
      height: font.ascent + font.descent + (lines.length - 1) * font.lineHeight,
    };
  }

  // 7. Drawing.

  function element(name, attributes = {}, text = undefined) {
    const node = document.createElementNS(SVG_NS, name);
    for (const [attribute, value] of Object.entries(attributes)) node.setAttribute(attribute, String(value));
    if (text !== undefined) node.textContent = text;
    return node;
  }

  function mapping(view, plot) {
    return {
      x: (value) => plot.left + ((value - view.x.low) / spanOf(view.x)) * plot.width,
      y: (value) => plot.top + plot.height - ((value - view.y.low) / spanOf(view.y)) * plot.height,
    };
  }

  // Boxes, as {left, top, right, bottom}, keep the words apart.

  function boxAt(left, top, size) {
    return { left, top, right: left + size.width, bottom: top + size.height };
  }

  function circleBox(at, radius) {
    return { left: at.x - radius, top: at.y - radius, right: at.x + radius, bottom: at.y + radius };
  }

  function overlap(one, other) {
    return (
      one.left < other.right + CLEARANCE &&
      other.left < one.right + CLEARANCE &&
      one.top < other.bottom + CLEARANCE &&
      other.top < one.bottom + CLEARANCE
    );
  }

  function within(box, area) {
    return box.left >= area.left && box.right <= area.right && box.top >= area.top && box.bottom <= area.bottom;
  }

  function clampedInto(box, area) {
    const left = Math.max(area.left, Math.min(area.right - (box.right - box.left), box.left));
    const top = Math.max(area.top, Math.min(area.bottom - (box.bottom - box.top), box.top));
    return boxAt(left, top, { width: box.right - box.left, height: box.bottom - box.top });
  }

  // The first of a word's places, each moved into the area where it
  // reaches past an edge, that lies clear of everything taken (the word's
  // own mark among them); where none is, the first.
  function firstFreePlace(places, area, taken) {
    const moved = places.map((box) => clampedInto(box, area)).filter((box) => within(box, area));
    return moved.find((box) => !taken.some((other) => overlap(box, other))) ?? clampedInto(places[0], area);
  }

  // A word's places around a mark of the given reach, nearest first, each
  // ring one line further out; sides lists [across, down] in the order of
  // preference, each -1, 0 or 1.
  function placesAround(at, reach, size, sides) {
    const places = [];
    for (let ring = 0; ring < 6; ring += 1) {
      const distance = reach + CLEARANCE + 2 + ring * (size.height / 2 + 2);
      for (const [across, down] of sides) {
        const left = across > 0 ? at.x + distance : across < 0 ? at.x - distance - size.width : at.x - size.width / 2;
        const top = down > 0 ? at.y + distance : down < 0 ? at.y - distance - size.height : at.y - size.height / 2;
        places.push(boxAt(left, top, size));
      }
    }
    return places;
  }

  function pointSides(down, right) {
    const vertical = down ? [1, -1] : [-1, 1];
    const horizontal = right ? [1, -1] : [-1, 1];
    return [...vertical.flatMap((v) => [...horizontal.map((h) => [h, v]), [0, v]]), ...horizontal.map((h) => [h, 0])];
  }

  function drawWord(svg, className, box, lines, font) {
    const baseline = box.top + font.ascent;
    const word = element('text', { class: className, x: box.left, y: baseline });
    if (lines.length === 1) {
      word.textContent = lines[0];
    } else {
      lines.forEach((line, index) => {
        word.appendChild(element('tspan', { x: box.left, dy: index === 0 ? 0 : font.lineHeight }, line));
      });
    }
    svg.appendChild(word);
  }

  // Every how many ticks a label fits beside the next.
  function labelStride(ticks, spacing, widthOf) {
    const widest = Math.max(...ticks.map((tick) => widthOf(tick.label)));
    for (const stride of [1, 2, 5, 10, 20, 50]) {
      if (stride * spacing >= widest + GAP) return stride;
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
      { x: from.x + enter * direction.x, y: from.y + enter * direction.y },
      { x: from.x + leave * direction.x, y: from.y + leave * direction.y },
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
    const unitsPerPixel = { x: spanOf(view.x) / plot.width, y: spanOf(view.y) / plot.height };
    const direction = { x: across / larger, y: -(up / larger) * (unitsPerPixel.x / unitsPerPixel.y) };
    const longer = Math.max(Math.abs(direction.x), Math.abs(direction.y));
    return { x: direction.x / longer, y: direction.y / longer };
  }

  function insideThePlot(at, plot) {
    const margin = 0.5;
    return (
      at.x >= plot.left - margin &&
      at.x <= plot.left + plot.width + margin &&
      at.y >= plot.top - margin &&
      at.y <= plot.top + plot.height + margin
    );
  }

  function crossesThePlot(from, to, plot) {
    return (
      Number.isFinite(from.x) &&
      Number.isFinite(to.x) &&
      insideThePlot(from, plot) &&
      insideThePlot(to, plot) &&
      (from.x !== to.x || from.y !== to.y)
    );
  }

  // Where the line meets the y-axis, on the screen, when it does so in
  // view. Its value is in the equation; the picture writes no number of its
  // own.
  function interceptAt(scaled, map, plot) {
    const [first, second] = scaled;
    const intercept = first.y - first.x * ((second.y - first.y) / (second.x - first.x));
    if (!Number.isFinite(intercept)) return null;
    const at = { x: map.x(0), y: map.y(intercept) };
    return insideThePlot(at, plot) ? at : null;
  }

  function pointText(point) {
    return `(${point.xText}, ${point.yText})`;
  }

  // A long label, or one wider than half the plane, goes on two lines.
  function labelLines(point, font, plot) {
    const whole = pointText(point);
    if (whole.length <= LONGEST_LABEL_LINE && whole.length * font.advance <= plot.width / 2) return [whole];
    return [`(${point.xText},`, ` ${point.yText})`];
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

  // What the view takes in, in words: the grid's first and last values on
  // each axis and which points are in view.
  function viewSentence(picture, plan) {
    const grid = (ticks) => (ticks.length === 0 ? 'none' : `${ticks[0].label} to ${ticks[ticks.length - 1].label}`);
    const given = plan.kind === 'same-point' ? [picture.first] : [picture.first, picture.second];
    const inView = given.filter((point, index) => plan.dots.some((dot) => dot.index === index));
    const out = given.filter((point) => !inView.includes(point));
    let points;
    if (out.length === 0) points = given.length === 1 ? 'the point is in view' : 'both points are in view';
    else if (inView.length === 0) points = given.length === 1 ? 'the point is out of view' : 'neither point is in view';
    else points = `${pointText(inView[0])} is in view, ${pointText(out[0])} is out of view`;
    return `The grid runs from x = ${grid(plan.xTicks)} and from y = ${grid(plan.yTicks)}; ${points}.`;
  }

  function roomsFor(font) {
    return {
      top: font.lineHeight + 8,
      right: Math.max(12, 2 * font.advance),
      bottom: font.lineHeight * 1.5 + 8,
    };
  }

  function frameOf(picture) {
    const given = [picture.first, picture.second];
    const kind = kindOfLine(...given);
    const scale = scaleExponent(given.flatMap((point) => [point.x, point.y]));
    const scaled = given.map((point) => ({ x: timesPowerOfTwo(point.x, scale), y: timesPowerOfTwo(point.y, scale) }));
    return { given, kind, scale, scaled };
  }

  // The plot and the view for a size and a place: the y labels' width
  // decides the room on the left, and the room the view and so the labels,
  // so the room is widened until they fit.
  function layOut(frame, size, place, font) {
    const rooms = roomsFor(font);
    let left = 3 * font.advance + GAP + 4;
    let laid;
    for (let pass = 0; pass < 4; pass += 1) {
      const plot = {
        left,
        top: rooms.top,
        width: size.width - left - rooms.right,
        height: size.height - rooms.top - rooms.bottom,
      };
      const fitted = viewOf(fittedBox(frame.scaled, frame.kind), plot);
      const view = placedView(fitted, place, frame.scaled);
      laid = { plot, fitted, view, xTicks: ticksOf(view.x, frame.scale), yTicks: ticksOf(view.y, frame.scale) };
      const needed = Math.ceil(Math.max(...laid.yTicks.map((tick) => tick.label.length * font.advance))) + GAP + 6;
      if (needed <= left) break;
      left = needed;
    }
    return laid;
  }

  function drawGrid(svg, laid, map, font, size) {
    const { plot, xTicks, yTicks } = laid;
    const bottom = plot.top + plot.height;
    const right = plot.left + plot.width;
    const xSpacing = xTicks.length > 1 ? map.x(xTicks[1].scaled) - map.x(xTicks[0].scaled) : plot.width;
    const xStride = labelStride(xTicks, xSpacing, (label) => label.length * font.advance);
    let lastRight = -Infinity;
    xTicks.forEach((tick, index) => {
      const at = map.x(tick.scaled);
      svg.appendChild(
        element('line', { class: 'grid grid-x', 'data-value': tick.label, x1: at, y1: plot.top, x2: at, y2: bottom }),
      );
      if (index % xStride !== 0) return;
      const width = tick.label.length * font.advance;
      const start = Math.max(2, Math.min(size.width - 2 - width, at - width / 2));
      // A label moved in from the edge may reach its neighbour: it is left out.
      if (start < lastRight + GAP) return;
      lastRight = start + width;
      const baseline = bottom + font.lineHeight / 2 + 4 + font.ascent;
      svg.appendChild(element('text', { class: 'tick-label tick-label-x', x: start, y: baseline }, tick.label));
    });
    const ySpacing = yTicks.length > 1 ? map.y(yTicks[0].scaled) - map.y(yTicks[1].scaled) : plot.height;
    const yStride = labelStride(yTicks, ySpacing, () => font.lineHeight);
    yTicks.forEach((tick, index) => {
      const at = map.y(tick.scaled);
      svg.appendChild(
        element('line', { class: 'grid grid-y', 'data-value': tick.label, x1: plot.left, y1: at, x2: right, y2: at }),
      );
      if (index % yStride !== 0) return;
      const baseline = at + (font.ascent - font.descent) / 2;
      svg.appendChild(
        element(
          'text',
          { class: 'tick-label tick-label-y', x: plot.left - GAP, y: baseline, 'text-anchor': 'end' },
          tick.label,
        ),
      );
    });
  }

  // Each axis is named at its far end, or at the plane's edge when the
  // axis itself is out of view, in the first place along it that is free.
  function nameTheAxes(svg, laid, map, font, area, taken) {
    const { plot, view } = laid;
    const size = wordSize(['x'], font);
    const right = plot.left + plot.width;
    const xAxisAt = view.y.low <= 0 && view.y.high >= 0 ? map.y(0) : null;
    const yAxisAt = view.x.low <= 0 && view.x.high >= 0 ? map.x(0) : null;
    const xPlaces = [];
    const yPlaces = [];
    for (let step = 0; step < 24; step += 1) {
      const left = right - 4 - size.width - step * 2 * font.advance;
      if (xAxisAt === null) {
        xPlaces.push(boxAt(left, plot.top + plot.height - 4 - size.height, size));
      } else {
        xPlaces.push(boxAt(left, xAxisAt - 4 - size.height, size), boxAt(left, xAxisAt + 4, size));
      }
      const top = plot.top + 4 + step * font.lineHeight;
      if (yAxisAt === null) {
        yPlaces.push(boxAt(plot.left + 4, top, size));
      } else {
        yPlaces.push(boxAt(yAxisAt + 5, top, size), boxAt(yAxisAt - 5 - size.width, top, size));
      }
    }
    for (const [name, places] of [
      ['x', xPlaces],
      ['y', yPlaces],
    ]) {
      const box = firstFreePlace(places, area, taken);
      taken.push(box);
      drawWord(svg, `axis-name axis-name-${name}`, box, [name], font);
    }
  }

  function drawPlane(picture, frame, idPrefix, size, place) {
    const font = fontAt(size.fontSize);
    const laid = layOut(frame, size, place, font);
    const { plot, view } = laid;
    const map = mapping(view, plot);
    const { kind, given, scaled } = frame;
    const { title, description } = describe(picture, kind);

    const svg = element('svg', {
      viewBox: `0 0 ${size.width} ${size.height}`,
      role: 'img',
      'aria-labelledby': `${idPrefix}-title`,
      'aria-describedby': `${idPrefix}-description`,
      class: 'line-picture',
      'font-family': 'monospace',
      'font-size': size.fontSize,
    });
    svg.appendChild(element('title', { id: `${idPrefix}-title` }, title));
    const desc = element('desc', { id: `${idPrefix}-description` }, description);
    svg.appendChild(desc);
    svg.appendChild(element('style', {}, STYLE));
    const clip = element('clipPath', { id: `${idPrefix}-plane` });
    clip.appendChild(element('rect', { x: plot.left, y: plot.top, width: plot.width, height: plot.height }));
    svg.appendChild(clip);
    svg.appendChild(
      element('rect', { class: 'plane', x: plot.left, y: plot.top, width: plot.width, height: plot.height }),
    );
    drawGrid(svg, laid, map, font, size);
    const yAxisInView = view.x.low <= 0 && view.x.high >= 0;
    const xAxisInView = view.y.low <= 0 && view.y.high >= 0;
    const bottom = plot.top + plot.height;
    const right = plot.left + plot.width;
    if (yAxisInView)
      svg.appendChild(element('line', { class: 'axis axis-y', x1: map.x(0), y1: plot.top, x2: map.x(0), y2: bottom }));
    if (xAxisInView)
      svg.appendChild(element('line', { class: 'axis axis-x', x1: plot.left, y1: map.y(0), x2: right, y2: map.y(0) }));
    if (!view.equalScale) {
      svg.appendChild(
        element('text', { class: 'scale-note', x: plot.left, y: 4 + font.ascent }, 'The x and y scales differ'),
      );
    }

    const dots = scaled.map((point) => ({ x: map.x(point.x), y: map.y(point.y) }));
    let line = null;
    if (kind !== 'same-point') {
      const direction =
        kind === 'vertical' ? { x: 0, y: 1 } : screenDirection(picture.first, picture.second, view, plot);
      const [from, to] = acrossThePlot(dots[0], direction, plot);
      // Zoomed in, the line may pass the plane by.
      if (crossesThePlot(from, to, plot)) {
        line = { from, to };
        svg.appendChild(
          element('line', {
            class: 'the-line',
            x1: from.x,
            y1: from.y,
            x2: to.x,
            y2: to.y,
            'clip-path': `url(#${idPrefix}-plane)`,
          }),
        );
      }
    }
    const intercept = kind === 'sloped' ? interceptAt(scaled, map, plot) : null;
    const taken = [];
    if (intercept) {
      svg.appendChild(element('circle', { class: 'intercept-mark', cx: intercept.x, cy: intercept.y, r: RING_RADIUS }));
      taken.push(circleBox(intercept, RING_RADIUS + 1));
    }
    // Zoomed in, a point may lie outside the plane: it is not drawn.
    const shown = (kind === 'same-point' ? [0] : [0, 1]).filter((index) => insideThePlot(dots[index], plot));
    for (const index of shown) {
      svg.appendChild(element('circle', { class: 'point', cx: dots[index].x, cy: dots[index].y, r: DOT_RADIUS }));
      taken.push(circleBox(dots[index], DOT_RADIUS));
    }
    const area = { left: plot.left + 1, top: plot.top + 1, right: right - 1, bottom: bottom - 1 };
    // Each label goes first on the side away from the other point, so that
    // two points close together keep their labels apart.
    const firstBelow = dots[1].y < dots[0].y || (dots[1].y === dots[0].y && dots[1].x < dots[0].x);
    for (const index of shown) {
      const own = dots[index];
      const other = dots[1 - index];
      const below = index === 0 ? firstBelow : !firstBelow;
      const rightward =
        own.x === other.x || kind === 'same-point' ? own.x < plot.left + plot.width / 2 : own.x > other.x;
      const lines = labelLines(given[index], font, plot);
      const places = placesAround(own, DOT_RADIUS, wordSize(lines, font), pointSides(below, rightward));
      const box = firstFreePlace(places, area, taken);
      taken.push(box);
      drawWord(svg, 'point-label', box, lines, font);
    }
    if (intercept) {
      const lines = ['y-intercept'];
      const rightward = intercept.x < plot.left + plot.width / 2;
      const across = rightward ? [1, -1] : [-1, 1];
      const sides = [...across.map((h) => [h, 0]), ...[-1, 1].flatMap((v) => [...across.map((h) => [h, v]), [0, v]])];
      const box = firstFreePlace(placesAround(intercept, RING_RADIUS, wordSize(lines, font), sides), area, taken);
      taken.push(box);
      drawWord(svg, 'intercept-label', box, lines, font);
    }
    // The axes' names last: each has many places along its axis.
    nameTheAxes(svg, laid, map, font, area, taken);
    const plan = {
      kind,
      plot,
      view,
      fitted: laid.fitted,
      xTicks: laid.xTicks,
      yTicks: laid.yTicks,
      line,
      intercept,
      dots: shown.map((index) => ({ index, at: dots[index] })),
      xAxisAt: xAxisInView ? map.y(0) : null,
    };
    desc.textContent = `${description}${description.endsWith('.') ? '' : '.'} ${viewSentence(picture, plan)}`;
    return { svg, plan };
  }

  function halved(range) {
    return aroundPoint(middleOf(range), spanOf(range) / 2);
  }

  function movedBy(range, share) {
    const shift = spanOf(range) * share;
    return { low: range.low + shift, high: range.high + shift };
  }

  // How near the view is, in words: a factor of three digits at most.
  function zoomWords(zoom) {
    if (zoom === 0) return 'The whole picture';
    const times = (power) => String(Number((2 ** power).toPrecision(3)));
    return zoom > 0 ? `Zoomed in, ${times(zoom)} times as near` : `Zoomed out, ${times(-zoom)} times as far`;
  }

  // The picture in its figure: draw(picture) replaces whatever was there, with
  // picture = {first, second, caption}, each point {x, y, xText, yText}, the
  // texts as the program showed them; clear() leaves the figure empty. The
  // picture fills the figure's box, in its CSS pixels and its font size, and
  // is drawn again when the box changes its size.
  //
  // zoomIn() and zoomOut() draw the same picture twice as near or as far
  // about the view's middle, a zoom-in with both points in view no nearer
  // than keeps them there; resetZoom() draws it as first drawn; panBy(across,
  // down) moves the view by eighths of itself, and a drag on the picture
  // moves it with the pointer (onMoved() is called when a drag ends). Each
  // gives false when there is no picture or no further to go. said() tells the view in words;
  // sound() is what lineSound plays; svgText() is the picture as a file of
  // its own.
  function createLinePicture(figure, { onMoved = () => {} } = {}) {
    let drawn = 0;
    let shown = null;
    let frame = null;
    let place = { zoom: 0, centre: null, keepPoints: true };
    let plan = null;
    let size = null;
    const box = document.createElement('div');
    box.className = 'line-picture-box';
    const caption = document.createElement('figcaption');
    caption.className = 'line-picture-caption';
    // The program's blanks are part of its text: two of them stand
    // before the sign of an intercept.
    caption.style.whiteSpace = 'pre-wrap';

    const measure = () => {
      const width = box.clientWidth;
      const height = box.clientHeight;
      const fontSize = parseFloat(getComputedStyle(box).fontSize);
      if (width < 100 || height < 100 || !(fontSize > 0)) return FALLBACK_SIZE;
      return { width, height, fontSize };
    };
    const render = () => {
      drawn += 1;
      if (!figure.contains(box)) figure.replaceChildren(box, caption);
      figure.hidden = false;
      size = measure();
      const idPrefix = `line-picture-${drawn}`;
      const result = drawPlane(shown, frame, idPrefix, size, place);
      plan = result.plan;
      box.replaceChildren(result.svg);
      caption.textContent = shown.caption;
      figure.setAttribute('aria-labelledby', `${idPrefix}-title`);
      figure.setAttribute('aria-describedby', `${idPrefix}-description`);
    };
    new ResizeObserver(() => {
      if (shown === null) return;
      const now = measure();
      if (now.width !== size.width || now.height !== size.height || now.fontSize !== size.fontSize) render();
    }).observe(box);

    const clear = () => {
      shown = null;
      plan = null;
      place = { zoom: 0, centre: null, keepPoints: true };
      figure.replaceChildren();
      figure.removeAttribute('aria-labelledby');
      figure.removeAttribute('aria-describedby');
      figure.hidden = true;
    };
    const draw = (picture) => {
      shown = picture;
      frame = frameOf(picture);
      place = { zoom: 0, centre: null, keepPoints: true };
      render();
    };
    const centreNow = () => ({ x: middleOf(plan.view.x), y: middleOf(plan.view.y) });
    const allInView = () => plan.dots.length === (plan.kind === 'same-point' ? 1 : 2);
    // The nearest zoom at which both points still fit in the view, with
    // the margin a zoom keeps.
    const tightestFit = () => {
      const [first, second] = frame.scaled;
      const room = 1 - 2 * KEPT_SHARE;
      const along = (range, one, other) =>
        one === other ? Infinity : Math.log2((spanOf(range) * room) / Math.abs(one - other));
      return Math.min(along(plan.fitted.x, first.x, second.x), along(plan.fitted.y, first.y, second.y)) - 1e-9;
    };
    const zoomTo = (wanted) => {
      if (shown === null || wanted === place.zoom) return false;
      if (wanted > place.zoom && (tooNarrow(halved(plan.view.x)) || tooNarrow(halved(plan.view.y)))) return false;
      if (wanted < FURTHEST_ZOOM_OUT) return false;
      const keepPoints = allInView();
      // Zooming in with both points in view goes no nearer than keeps them
      // in it; a zoom-in from there lets them go.
      const fit = keepPoints && wanted > place.zoom ? tightestFit() : Infinity;
      const zoom = fit > place.zoom + 1e-6 ? Math.min(wanted, fit) : wanted;
      place = { zoom, centre: centreNow(), keepPoints };
      render();
      return true;
    };
    const resetZoom = () => {
      if (shown === null || (place.zoom === 0 && place.centre === null)) return false;
      place = { zoom: 0, centre: null, keepPoints: true };
      render();
      return true;
    };
    const panBy = (across, down) => {
      if (shown === null) return false;
      const x = movedBy(plan.view.x, across);
      const y = movedBy(plan.view.y, -down);
      if (tooNarrow(x) || tooNarrow(y)) return false;
      place = { zoom: place.zoom, centre: { x: middleOf(x), y: middleOf(y) }, keepPoints: false };
      render();
      return true;
    };

    // A drag moves the view with the pointer, one drawing a frame at most.
    let dragged = null;
    box.addEventListener('pointerdown', (event) => {
      if (shown === null || !event.isPrimary || event.button !== 0) return;
      dragged = {
        pointer: event.pointerId,
        x: event.clientX,
        y: event.clientY,
        across: 0,
        down: 0,
        frame: 0,
        moved: false,
      };
      box.setPointerCapture(event.pointerId);
      // Held, the pointer makes no selection and no mouse events; the
      // picture takes the focus, as a click would give it, for its keys.
      event.preventDefault();
      if (figure.tabIndex >= 0) figure.focus({ preventScroll: true });
    });
    box.addEventListener('pointermove', (event) => {
      if (!dragged || event.pointerId !== dragged.pointer) return;
      dragged.across += event.clientX - dragged.x;
      dragged.down += event.clientY - dragged.y;
      dragged.x = event.clientX;
      dragged.y = event.clientY;
      if (dragged.frame !== 0) return;
      dragged.frame = requestAnimationFrame(() => {
        const svg = box.querySelector('svg');
        const scale = svg && svg.getScreenCTM() ? svg.getScreenCTM().a : 1;
        const { across, down } = dragged;
        dragged.frame = 0;
        dragged.across = 0;
        dragged.down = 0;
        if (across === 0 && down === 0) return;
        if (panBy(-across / scale / plan.plot.width, -down / scale / plan.plot.height)) dragged.moved = true;
      });
    });
    const endDrag = (event) => {
      if (!dragged || event.pointerId !== dragged.pointer) return;
      if (dragged.frame !== 0) cancelAnimationFrame(dragged.frame);
      const { across, down, moved } = dragged;
      dragged = null;
      const scale = box.querySelector('svg')?.getScreenCTM()?.a || 1;
      const last =
        (across !== 0 || down !== 0) && panBy(-across / scale / plan.plot.width, -down / scale / plan.plot.height);
      if (moved || last) onMoved();
    };
    box.addEventListener('pointerup', endDrag);
    box.addEventListener('pointercancel', endDrag);

    const svgText = () => {
      const svg = box.querySelector('svg');
      if (shown === null || !svg) return null;
      const copy = svg.cloneNode(true);
      copy.setAttribute('xmlns', SVG_NS);
      copy.setAttribute('width', String(size.width));
      copy.setAttribute('height', String(size.height));
      return '<?xml version="1.0" encoding="UTF-8"?>\n' + new XMLSerializer().serializeToString(copy) + '\n';
    };
    clear();
    return {
      draw,
      clear,
      zoomIn: () => zoomTo(place.zoom + 1),
      zoomOut: () => zoomTo(place.zoom - 1),
      resetZoom,
      panBy: (across, down) => panBy(across * PAN_SHARE, down * PAN_SHARE),
      zoom: () => place.zoom,
      moved: () => place.centre !== null,
      title: () => (shown === null ? null : describe(shown, frame.kind).title),
      said: () => (shown === null ? null : `${zoomWords(place.zoom)}. ${viewSentence(shown, plan)}`),
      sound: () =>
        shown === null
          ? null
          : {
              kind: plan.kind,
              plot: plan.plot,
              line: plan.line,
              xAxisAt: plan.xAxisAt,
              belowAxis: plan.view.y.high < 0,
              marks: [...plan.dots.map((dot) => dot.at), ...(plan.intercept ? [plan.intercept] : [])],
            },
      svgText,
    };
  }

  return createLinePicture;
})();
