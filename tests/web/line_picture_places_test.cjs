// The picture's words and its zoom over a table of a few hundred pairs, on
// its own in Chromium and drawn through its own entry: no word covers a dot
// or another word, at the sizes of a desktop, a phone and a 200 % zoom and
// zoomed in; each zoom-in keeps both dots in view while they fit.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');

const { pictureAlone } = require('./page_session.cjs');
const { table, foundWanting } = require('./picture_table.cjs');

let page;
pictureAlone((opened) => {
  page = opened;
});

// Runs in the page: every pair of words whose boxes share area, and every
// word over a dot or the intercept's ring, as the browser lays them out.
function coveredInPage() {
  const svg = document.querySelector('svg.line-picture');
  const boxOf = (node) => {
    const box = node.getBBox();
    return { left: box.x, top: box.y, right: box.x + box.width, bottom: box.y + box.height };
  };
  const words = [...svg.querySelectorAll('text')].map((node) => ({ what: node.textContent, box: boxOf(node) }));
  const marks = [...svg.querySelectorAll('circle')].map((node) => ({
    what: node.getAttribute('class'),
    box: boxOf(node),
  }));
  const meet = (one, other) =>
    one.left < other.right && other.left < one.right && one.top < other.bottom && other.top < one.bottom;
  const covered = [];
  words.forEach((word, index) => {
    for (const other of words.slice(index + 1))
      if (meet(word.box, other.box)) covered.push(`"${word.what}" over "${other.what}"`);
    for (const mark of marks) if (meet(word.box, mark.box)) covered.push(`"${word.what}" over a ${mark.what}`);
  });
  const ring = svg.querySelector('.intercept-mark') !== null;
  const named = words.some((word) => word.what === 'y-intercept');
  if (ring !== named) covered.push('the ring and its word go together');
  return covered;
}

// The whole table at a desktop's size and at a phone's, and zoomed in once
// on the desktop; the pairs that are not of the spread at a 200 % zoom too.
const sizes = [
  { name: 'desktop', width: 480, height: 480, font: 12, zoomIn: true },
  { name: 'phone', width: 347, height: 434, font: 14 },
  { name: '200 %', width: 651, height: 272, font: 14, skip: 'spread' },
];

test('over the table, at three sizes and zoomed in, no word covers a dot or another word', async (t) => {
  const pairs = table();
  const found = await page.evaluate(
    ({ pairs, sizes, covered }) => {
      const coveredHere = new Function(`return (${covered})()`);
      const problems = [];
      let drawn = 0;
      for (const size of sizes) {
        window.boxSize(size.width, size.height, size.font);
        for (const one of pairs.filter((pair) => pair.what !== size.skip)) {
          window.picture.draw({ first: one.first, second: one.second, caption: 'y = 1.00x 0.000' });
          drawn += 1;
          for (const problem of coveredHere())
            problems.push(`${size.name}, ${one.what} ${JSON.stringify([one.first, one.second])}: ${problem}`);
          if (size.zoomIn && window.picture.zoomIn()) {
            drawn += 1;
            for (const problem of coveredHere()) problems.push(`${size.name} zoomed in, ${one.what}: ${problem}`);
          }
        }
      }
      window.boxSize(480, 480, 12);
      return { problems, drawn };
    },
    { pairs, sizes, covered: coveredInPage.toString() },
  );
  t.diagnostic(`${found.drawn} pictures drawn, ${found.problems.length} overlaps`);
  assert.ok(found.drawn > 800, `${found.drawn} pictures drawn`);
  assert.deepEqual(found.problems, [], `${found.problems.length} overlaps`);
});

// Runs in the page: zooms in step by step and tells of each step whether
// both dots were still drawn inside the plane, and whether before it they
// already filled the view (most of its width or height apart, beyond which
// a nearer view cannot hold them).
function zoomsInPage(one) {
  window.picture.draw({ first: one.first, second: one.second, caption: 'y = 1.00x 0.000' });
  const dotsNow = () => {
    const svg = document.querySelector('svg.line-picture');
    const plane = svg.querySelector('rect.plane').getBBox();
    const dots = [...svg.querySelectorAll('circle.point')].map((dot) => ({
      x: Number(dot.getAttribute('cx')),
      y: Number(dot.getAttribute('cy')),
    }));
    const inside =
      dots.length === 2 &&
      dots.every(
        (dot) => dot.x > plane.x && dot.x < plane.x + plane.width && dot.y > plane.y && dot.y < plane.y + plane.height,
      );
    const filling =
      inside && Math.max(Math.abs(dots[0].x - dots[1].x) / plane.width, Math.abs(dots[0].y - dots[1].y) / plane.height);
    return { inside, filling };
  };
  const steps = [];
  let before = dotsNow();
  for (let step = 0; step < 12 && before.inside && window.picture.zoomIn(); step++) {
    const now = dotsNow();
    steps.push({ inside: now.inside, filledBefore: before.filling >= 0.85 });
    before = now;
  }
  return steps;
}

test('each zoom-in keeps both dots in view while they fit, for the pairs found wanting and the table', async (t) => {
  for (const one of foundWanting.slice(0, 4)) {
    const steps = await page.evaluate(zoomsInPage, one);
    const kept = steps.filter((step) => step.inside).length;
    assert.ok(kept >= 1, `${one.what}: both dots in view after the first zoom-in`);
    assert.ok(
      steps.every((step) => step.inside || step.filledBefore),
      `${one.what}: ${JSON.stringify(steps)}`,
    );
  }
  const lost = [];
  let zooms = 0;
  for (const one of table()) {
    const steps = await page.evaluate(zoomsInPage, one);
    zooms += steps.length;
    if (!steps.every((step) => step.inside || step.filledBefore))
      lost.push(`${one.what} ${JSON.stringify([one.first, one.second])}: ${JSON.stringify(steps)}`);
  }
  t.diagnostic(`${zooms} zoom-ins over the table`);
  assert.deepEqual(lost, []);
  assert.ok(zooms > 300, `${zooms} zoom-ins checked`);
});

test('a pan moves the view by an eighth of it, and a zoom after it zooms about the new middle', async () => {
  const [one] = foundWanting;
  await page.evaluate((pair) => window.picture.draw({ first: pair.first, second: pair.second, caption: 'c' }), one);
  const gridAt = () =>
    page.evaluate(() => {
      const lines = [...document.querySelectorAll('svg.line-picture line.grid-x')];
      const [low, high] = [lines[0], lines[lines.length - 1]].map((line) => ({
        value: Number(line.dataset.value),
        x: Number(line.getAttribute('x1')),
      }));
      const plane = document.querySelector('svg.line-picture rect.plane').getBBox();
      const valueAt = (x) => low.value + ((x - low.x) / (high.x - low.x)) * (high.value - low.value);
      return { left: valueAt(plane.x), right: valueAt(plane.x + plane.width) };
    });
  const before = await gridAt();
  assert.ok(await page.evaluate(() => window.picture.panBy(1, 0)));
  const moved = await gridAt();
  const span = before.right - before.left;
  assert.ok(Math.abs(moved.left - before.left - span / 8) < span * 1e-9, JSON.stringify({ before, moved }));
  assert.ok(await page.evaluate(() => window.picture.zoomIn()));
  const zoomed = await gridAt();
  assert.ok(
    Math.abs((zoomed.left + zoomed.right) / 2 - (moved.left + moved.right) / 2) < span * 1e-9,
    'about the middle of the view',
  );
  assert.ok(Math.abs(zoomed.right - zoomed.left - span / 2) < span * 1e-9, 'half as wide');
  assert.ok(await page.evaluate(() => window.picture.resetZoom()));
  assert.deepEqual(await gridAt(), before, 'Reset goes back to the whole picture');
});
