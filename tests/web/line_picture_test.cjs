// The picture on its own, in Chromium: drawn from given points and texts,
// without the program.
'use strict';

const { after, before, test } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');

const { launchBrowser, serveFolder } = require('./page_session.cjs');
const { checkDotsAndLine, checkWellFormed, onThePlane, pictureOf, whereLands } = require('./picture_geometry.cjs');

const sourceRoot = path.join(__dirname, '..', '..');

let server;
let browser;
let page;

before(async () => {
  server = await serveFolder(sourceRoot);
  browser = await launchBrowser();
  page = await browser.newPage();
  await page.goto(`${server.url}tests/web/line_picture_fixture.html`);
  await page.waitForFunction(() => window.picture !== undefined);
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
});

const largest = Number.MAX_VALUE;
const smallest = Number.MIN_VALUE;

// The texts stand for what the program showed; they need not be its exact
// digits here, only be carried through unchanged.
function point(x, y, xText = x.toFixed(2), yText = y.toFixed(2)) {
  return {x, y, xText, yText};
}

async function draw(first, second, caption) {
  await page.evaluate((picture) => window.picture.draw(picture), {first, second, caption});
  return pictureOf(page);
}

const textOf = (p) => `(${p.xText}, ${p.yText})`;

const sloped = [
  {what: 'an ordinary line', first: point(1, 5), second: point(3, 9), caption: 'y = 2.00x  + 3.000', equal: true},
  {what: 'a falling line', first: point(0, 4), second: point(2, 0), caption: 'y = -2.00x  + 4.000', equal: true},
  {what: 'a horizontal line', first: point(1, 5), second: point(3, 5), caption: 'y = 0.00x  + 5.000', equal: true},
  {what: 'far from the origin', first: point(1000, 1000), second: point(1001, 1003), caption: 'y = 3.00x  - 2000.000',
  equal: true},
  {what: 'a point at 1e300', first: point(1, 1), second: point(1e300, 1e300, '1.00000000000000E+300', '1.00000000000000E+300'),
  caption: 'y = 1.00x 0.000', equal: true, exponentTicks: true},
  {what: 'a line that one scale would flatten', first: point(0, 0), second: point(1000, 1), caption: 'y = 0.00x 0.000',
  equal: false},
  {what: 'a steep line near its intercept', first: point(-0.5, 2), second: point(-0.25, 40), caption: ' y - 2.00 = 152.0000 ( x - -0.50 )',
  equal: false},
];

test('each line through its two dots, the dots where the grid puts them, the caption as given', async () => {
  for (const one of sloped) {
    const picture = await draw(one.first, one.second, one.caption);
    checkWellFormed(picture, {caption: one.caption, pointTexts: [textOf(one.first), textOf(one.second)]});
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
  assert.ok(onThePlane(picture, whereLands(picture, {x: 0, y: 0})), 'the origin');
  assert.ok(onThePlane(picture, whereLands(picture, {x: 0, y: 3})), 'the intercept');
  const far = await draw(point(1000, 1000), point(1000, 1001), 'x = 1000.00');
  assert.ok(!onThePlane(far, whereLands(far, {x: 0, y: 0})), 'a far origin stays out');
});

test('a vertical line stands upright through both dots', async () => {
  const first = point(2, 1);
  const second = point(2, 7);
  const picture = await draw(first, second, 'x = 2.00');
  checkWellFormed(picture, {caption: 'x = 2.00', pointTexts: [textOf(first), textOf(second)]});
  checkDotsAndLine(picture, [first, second], {vertical: true});
  assert.equal(picture.note, null);
});

test('the same point twice is one dot, with no line', async () => {
  const sentence = 'The two points are the same, so there is no single line through them.';
  for (const same of [point(3, 4), point(0, 0), point(-1e300, 1e300, '-1.00000000000000E+300', '1.00000000000000E+300')]) {
    const picture = await draw(same, same, sentence);
    checkWellFormed(picture, {caption: sentence, pointTexts: [textOf(same)]});
    checkDotsAndLine(picture, [same, same], {samePoint: true});
  }
});

test('from the smallest double to the largest nothing leaves the picture', async () => {
  const extremes = [
    [point(-largest, -largest, '-1.79769313486232E+308', '-1.79769313486232E+308'),
    point(largest, largest, '1.79769313486232E+308', '1.79769313486232E+308')],
    [point(smallest, 0, '0.00', '0.00'), point(2 * smallest, smallest, '0.00', '0.00')],
    [point(largest, smallest, '1.79769313486232E+308', '0.00'), point(-largest, 0, '-1.79769313486232E+308', '0.00')],
    [point(largest, largest, '1.79769313486232E+308', '1.79769313486232E+308'),
    point(largest, -largest, '1.79769313486232E+308', '-1.79769313486232E+308')],
    [point(0, 1e-300, '0.00', '0.00'), point(1e-300, -1e300, '0.00', '-1.00000000000000E+300')],
    [point(123456789012345.67, -0.25), point(123456789012345.69, 0.5)],
  ];
  for (const [first, second] of extremes) {
    const picture = await draw(first, second, 'y = 1.00x 0.000');
    checkWellFormed(picture, {caption: 'y = 1.00x 0.000', pointTexts: [textOf(first), textOf(second)]});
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
