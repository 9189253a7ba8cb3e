// The picture on its own, in Chromium: drawn from given points and texts,
// without the program.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');

const { pictureAlone } = require('./page_session.cjs');
const { checkDotsAndLine, checkWellFormed, onThePlane, pictureOf, whereLands } = require('./picture_geometry.cjs');

let page;
pictureAlone((opened) => {
  page = opened;
});

const largest = Number.MAX_VALUE;
const smallest = Number.MIN_VALUE;

// The texts stand for what the program showed; they need not be its exact
// digits here, only be carried through unchanged.
function point(x, y, xText = x.toFixed(2), yText = y.toFixed(2)) {
  return { x, y, xText, yText };
}

async function draw(first, second, caption) {
  await page.evaluate((picture) => window.picture.draw(picture), { first, second, caption });
  return pictureOf(page);
}

const textOf = (p) => `(${p.xText}, ${p.yText})`;

const sloped = [
  { what: 'an ordinary line', first: point(1, 5), second: point(3, 9), caption: 'y = 2.00x  + 3.000', equal: true },
  { what: 'a falling line', first: point(0, 4), second: point(2, 0), caption: 'y = -2.00x  + 4.000', equal: true },
  { what: 'a horizontal line', first: point(1, 5), second: point(3, 5), caption: 'y = 0.00x  + 5.000', equal: true },
  {
    what: 'far from the origin',
    first: point(1000, 1000),
    second: point(1001, 1003),
    caption: 'y = 3.00x  - 2000.000',
    equal: true,
  },
  {
    what: 'a point at 1e300',
    first: point(1, 1),
    second: point(1e300, 1e300, '1.00000000000000E+300', '1.00000000000000E+300'),
    caption: 'y = 1.00x 0.000',
    equal: true,
    exponentTicks: true,
  },
  {
    what: 'a line that one scale would flatten',
    first: point(0, 0),
    second: point(1000, 1),
    caption: 'y = 0.00x 0.000',
    equal: false,
  },
  {
    what: 'a steep line near its intercept',
    first: point(-0.5, 2),
    second: point(-0.25, 40),
    caption: ' y - 2.00 = 152.0000 ( x - -0.50 )',
    equal: false,
  },
];

test('each line through its two dots, the dots where the grid puts them, the caption as given', async () => {
  for (const one of sloped) {
    const picture = await draw(one.first, one.second, one.caption);
    checkWellFormed(picture, { caption: one.caption, pointTexts: [textOf(one.first), textOf(one.second)] });
    checkDotsAndLine(picture, [one.first, one.second]);
    assert.equal(picture.note !== null, !one.equal, `${one.what}: a note exactly where the scales differ`);
    const exponentLabels = picture.gridX.every((line) => /^(0|-?\d(\.\d+)?E[+-]\d{3})$/.test(line.value));
    assert.equal(exponentLabels, Boolean(one.exponentTicks), `${one.what}: exponent form only for large values`);
    if (one.equal) {
      const across = picture.gridX[1].x1 - picture.gridX[0].x1;
      const down = picture.gridY[0].y1 - picture.gridY[1].y1;
      const stepX = Number(picture.gridX[1].value) - Number(picture.gridX[0].value);
      const stepY = Number(picture.gridY[1].value) - Number(picture.gridY[0].value);
      assert.ok(Math.abs(across / stepX - down / stepY) < 1e-6 * (across / stepX), `${one.what}: one scale`);
    }
  }
});

test('the origin and the intercept are in view when near, both axes drawn', async () => {
  const picture = await draw(point(1, 5), point(3, 9), 'y = 2.00x  + 3.000');
  assert.equal(picture.axes.length, 2);
  assert.ok(onThePlane(picture, whereLands(picture, { x: 0, y: 0 })), 'the origin');
  assert.ok(onThePlane(picture, whereLands(picture, { x: 0, y: 3 })), 'the intercept');
  const far = await draw(point(1000, 1000), point(1000, 1001), 'x = 1000.00');
  assert.ok(!onThePlane(far, whereLands(far, { x: 0, y: 0 })), 'a far origin stays out');
});

test('a vertical line stands upright through both dots', async () => {
  const first = point(2, 1);
  const second = point(2, 7);
  const picture = await draw(first, second, 'x = 2.00');
  checkWellFormed(picture, { caption: 'x = 2.00', pointTexts: [textOf(first), textOf(second)] });
  checkDotsAndLine(picture, [first, second], { vertical: true });
  assert.equal(picture.note, null);
});

test('the same point twice is one dot, with no line', async () => {
  const sentence = 'The two points are the same, so there is no single line through them.';
  for (const same of [
    point(3, 4),
    point(0, 0),
    point(-1e300, 1e300, '-1.00000000000000E+300', '1.00000000000000E+300'),
  ]) {
    const picture = await draw(same, same, sentence);
    checkWellFormed(picture, { caption: sentence, pointTexts: [textOf(same)] });
    checkDotsAndLine(picture, [same, same], { samePoint: true });
  }
});

test('from the smallest double to the largest nothing leaves the picture', async () => {
  const extremes = [
    [
      point(-largest, -largest, '-1.79769313486232E+308', '-1.79769313486232E+308'),
      point(largest, largest, '1.79769313486232E+308', '1.79769313486232E+308'),
    ],
    [point(smallest, 0, '0.00', '0.00'), point(2 * smallest, smallest, '0.00', '0.00')],
    [point(largest, smallest, '1.79769313486232E+308', '0.00'), point(-largest, 0, '-1.79769313486232E+308', '0.00')],
    [
      point(largest, largest, '1.79769313486232E+308', '1.79769313486232E+308'),
      point(largest, -largest, '1.79769313486232E+308', '-1.79769313486232E+308'),
    ],
    [point(0, 1e-300, '0.00', '0.00'), point(1e-300, -1e300, '0.00', '-1.00000000000000E+300')],
    [point(123456789012345.67, -0.25), point(123456789012345.69, 0.5)],
  ];
  for (const [first, second] of extremes) {
    const picture = await draw(first, second, 'y = 1.00x 0.000');
    checkWellFormed(picture, { caption: 'y = 1.00x 0.000', pointTexts: [textOf(first), textOf(second)] });
    assert.ok(picture.line, 'the line is drawn');
    for (const dot of picture.dots) {
      assert.ok(dot.x >= picture.plane.left && dot.x <= picture.plane.right, 'the dot lies on the plane');
      assert.ok(dot.y >= picture.plane.top && dot.y <= picture.plane.bottom, 'the dot lies on the plane');
    }
  }
});

test('a new picture replaces the last, and the clear takes it away', async () => {
  await draw(point(1, 5), point(3, 9), 'first');
  await draw(point(2, 1), point(2, 7), 'second');
  assert.equal(await page.locator('svg.line-picture').count(), 1);
  assert.equal((await pictureOf(page)).caption, 'second');
  await page.evaluate(() => window.picture.clear());
  assert.equal(await pictureOf(page), null);
  assert.equal(await page.locator('figcaption').count(), 0);
});

test('tick labels in exponent form read as the program writes large numbers', async () => {
  const picture = await draw(
    point(0, 0, '0.00', '0.00'),
    point(5e7, 5e7, '50000000.00', '50000000.00'),
    'y = 1.00x 0.000',
  );
  const values = picture.gridX.map((line) => line.value);
  assert.ok(values.includes('2E+007') && values.includes('4E+007'), values.join(' '));
  assert.ok(
    values.every((value) => /^(0|-?\dE[+-]\d{3})$/.test(value)),
    values.join(' '),
  );
  const shown = picture.texts.map((text) => text.text);
  assert.ok(shown.includes('2E+007'), 'the label is drawn');
});

// The label's box, from the texts read back.
function labelBox(picture, text) {
  return picture.texts.find((one) => one.text === text);
}

test('the labels of two points close together stand apart, each on the side away from the other point', async () => {
  const pairs = [
    [point(100.001, 100.002, '100.001', '100.002'), point(100.003, 100.001, '100.003', '100.001')],
    [point(0, 0), point(0.01, 0.02)],
    [point(5, 5), point(5.01, 5)],
    [point(5, 5), point(5, 5.01)],
  ];
  for (const [first, second] of pairs) {
    const picture = await draw(first, second, 'y = 1.00x 0.000');
    const boxes = [labelBox(picture, textOf(first)), labelBox(picture, textOf(second))];
    const apart =
      boxes[0].right <= boxes[1].left ||
      boxes[1].right <= boxes[0].left ||
      boxes[0].bottom <= boxes[1].top ||
      boxes[1].bottom <= boxes[0].top;
    assert.ok(apart, `${textOf(first)} and ${textOf(second)} do not overlap: ${JSON.stringify(boxes)}`);
    const [dotA, dotB] = picture.dots;
    const middle = (box) => ({ x: (box.left + box.right) / 2, y: (box.top + box.bottom) / 2 });
    [
      [dotA, dotB, boxes[0]],
      [dotB, dotA, boxes[1]],
    ].forEach(([own, other, box]) => {
      const towardsOther = { x: other.x - own.x, y: other.y - own.y };
      const towardsLabel = { x: middle(box).x - own.x, y: middle(box).y - own.y };
      if (towardsOther.y !== 0) {
        assert.ok(
          Math.sign(towardsLabel.y) !== Math.sign(towardsOther.y),
          `the label of the dot at ${own.x},${own.y} faces away`,
        );
      }
    });
  }
});

test('the axes are named, and the y-intercept is marked where the line meets the y-axis', async () => {
  const picture = await draw(point(1, 5), point(3, 9), 'y = 2.00x  + 3.000');
  const names = await page.evaluate(() =>
    [...document.querySelectorAll('text.axis-name')].map((text) => text.textContent),
  );
  assert.deepEqual(names.sort(), ['x', 'y']);
  const mark = async () =>
    page.evaluate(() => {
      const ring = document.querySelector('.intercept-mark');
      return ring ? { x: Number(ring.getAttribute('cx')), y: Number(ring.getAttribute('cy')) } : null;
    });
  const at = whereLands(picture, { x: 0, y: 3 });
  const ring = await mark();
  assert.ok(ring && Math.abs(ring.x - at.x) <= 0.5 && Math.abs(ring.y - at.y) <= 0.5, JSON.stringify({ ring, at }));
  assert.ok(picture.texts.some((text) => text.text === 'y-intercept'));
  await draw(point(2, 1), point(2, 7), 'x = 2.00');
  assert.equal(await mark(), null, 'a vertical line has no y-intercept');
  await draw(point(1000, 1000), point(1001, 1003), 'y = 3.00x  - 2000.000');
  assert.equal(await mark(), null, 'an intercept that would crowd the two dots into one is left out');
  for (let step = 0; step < 12; step++) await page.evaluate(() => window.picture.zoomOut());
  assert.ok(await mark(), 'zoomed out, the far intercept comes into view');
});

// Zoomed in, a point may lie beyond the plane: the dots that are drawn lie
// where the grid puts their points, and the line passes where both land.
function checkNearer(picture, points) {
  const { line } = picture;
  assert.ok(line, 'the line is drawn');
  const landings = points.map((one) => whereLands(picture, one));
  for (const at of landings) {
    const across = line.x2 - line.x1;
    const down = line.y2 - line.y1;
    const off = Math.abs(across * (at.y - line.y1) - down * (at.x - line.x1)) / Math.hypot(across, down);
    assert.ok(off <= 1, 'the line passes where the point lands');
  }
  const onPlane = landings.filter((at) => onThePlane(picture, at));
  assert.equal(picture.dots.length, onPlane.length, 'a dot for each point in view');
  onPlane.forEach((at, index) => {
    assert.ok(Math.abs(picture.dots[index].x - at.x) <= 0.5 && Math.abs(picture.dots[index].y - at.y) <= 0.5);
  });
}

test('zoom in, zoom out and reset keep the dots and the line exact', async () => {
  const first = point(1, 5);
  const second = point(3, 9);
  const before = await draw(first, second, 'y = 2.00x  + 3.000');
  const unit = (picture) =>
    (picture.gridX[1].x1 - picture.gridX[0].x1) / (Number(picture.gridX[1].value) - Number(picture.gridX[0].value));
  const zoomed = async (action) => {
    const done = await page.evaluate((name) => window.picture[name](), action);
    return { done, picture: await pictureOf(page) };
  };
  const zoomedIn = await zoomed('zoomIn');
  assert.ok(zoomedIn.done);
  assert.ok(Math.abs(unit(zoomedIn.picture) / unit(before) - 2) < 1e-9, 'twice as near');
  checkNearer(zoomedIn.picture, [first, second]);
  await zoomed('zoomOut');
  const zoomedOut = await zoomed('zoomOut');
  assert.ok(Math.abs(unit(zoomedOut.picture) / unit(before) - 0.5) < 1e-9, 'half as near');
  checkDotsAndLine(zoomedOut.picture, [first, second]);
  checkWellFormed(zoomedOut.picture, { caption: 'y = 2.00x  + 3.000', pointTexts: [textOf(first), textOf(second)] });
  const reset = await zoomed('resetZoom');
  assert.ok(reset.done);
  assert.deepEqual(reset.picture.dots, before.dots);
  assert.deepEqual(reset.picture.line, before.line);
  assert.equal(await page.evaluate(() => window.picture.resetZoom()), false, 'nothing to reset');
  // Far in, a dot that leaves the plane is not drawn, and neither is its label.
  for (let step = 0; step < 4; step++) await zoomed('zoomIn');
  const far = await pictureOf(page);
  checkNearer(far, [first, second]);
  assert.equal(far.dots.length, far.pointLabels.length, 'a label for each dot drawn');
  // A view too narrow for its labels is not reached.
  await draw(
    point(1e15, 1e15, '1.00000000000000E+015', '1.00000000000000E+015'),
    point(1e15 + 2, 1e15 + 2, '1.00000000000000E+015', '1.00000000000000E+015'),
    'y = 1.00x 0.000',
  );
  let steps = 0;
  while (steps < 200 && (await page.evaluate(() => window.picture.zoomIn()))) steps += 1;
  assert.ok(steps < 200, 'zooming in stops');
});

test('the picture as a file of its own is the picture drawn', async () => {
  await draw(point(1, 5), point(3, 9), 'y = 2.00x  + 3.000');
  const same = await page.evaluate(() => {
    const text = window.picture.svgText();
    const parsed = new DOMParser().parseFromString(text, 'image/svg+xml');
    const shown = document.querySelector('svg.line-picture');
    // Every element with its attributes and its own text, in order.
    const outline = (root) =>
      [root, ...root.querySelectorAll('*')].map((node) =>
        [
          node.localName,
          ...[...node.attributes]
            .filter((one) => !one.name.startsWith('xmlns') && one.name !== 'width' && one.name !== 'height')
            .map((one) => `${one.name}=${one.value}`)
            .sort(),
          [...node.childNodes]
            .filter((child) => child.nodeType === 3)
            .map((child) => child.data)
            .join(''),
        ].join(' '),
      );
    return {
      wellFormed: parsed.querySelector('parsererror') === null,
      root: parsed.documentElement.namespaceURI,
      same: JSON.stringify(outline(parsed.documentElement)) === JSON.stringify(outline(shown)),
      elements: shown.querySelectorAll('*').length > 20,
    };
  });
  assert.deepEqual(same, { wellFormed: true, root: 'http://www.w3.org/2000/svg', same: true, elements: true });
});
