// The picture beside the program's terminal, in headless Chromium: after
// each road the picture shows the points typed and the line through them,
// with the equation line on the terminal as its caption.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { siteInBrowser } = require('./page_session.cjs');
const { texts, asked } = require('./dialogue_texts.cjs');
const { pictureOf, checkWellFormed, checkDotsAndLine } = require('./picture_geometry.cjs');

// Wide enough for the picture to stand beside the terminal.
const wide = { width: 1400, height: 800 };
const { openedPage: openedTerminal, openedOn } = siteInBrowser();
const openedPage = (t) => openedTerminal(t, 80, 24, wide);

// The answers that lead to each road, then the four coordinates.
const roads = {
  'slope-intercept': ['y'],
  'point-slope': ['p', 'n'],
  'point-slope with the walkthrough': ['p', 'y'],
};

async function typeCycle(session, answers, coordinates) {
  for (const answer of [...answers, ...coordinates]) {
    await session.type(answer);
    await session.press('Enter');
  }
  return session.waitForRow(asked(texts.tryAgain));
}

// The line the program wrote last before the try-again question: after it
// come the empty line that ends the equation step and the one before the
// question.
function equationLine(rows) {
  return rows[rows.indexOf(asked(texts.tryAgain)) - 3];
}

async function waitForCaption(session, caption) {
  await session.page.waitForFunction(
    (text) => {
      const shown = document.querySelector('#line-picture figcaption');
      return shown !== null && shown.textContent === text;
    },
    caption,
    { timeout: 10000 },
  );
}

const cycles = [
  {
    road: 'slope-intercept',
    coordinates: ['1', '5', '3', '9'],
    equation: 'y = 2.00x  + 3.000',
    points: [
      { x: 1, y: 5 },
      { x: 3, y: 9 },
    ],
    texts: ['(1.00, 5.00)', '(3.00, 9.00)'],
  },
  {
    road: 'point-slope',
    coordinates: ['-2', '1.5', '4', '-3'],
    equation: ' y - 1.50 = -0.7500 ( x - -2.00 )',
    points: [
      { x: -2, y: 1.5 },
      { x: 4, y: -3 },
    ],
    texts: ['(-2.00, 1.50)', '(4.00, -3.00)'],
  },
  {
    road: 'point-slope with the walkthrough',
    coordinates: ['1', '5', '3', '9'],
    equation: ' y -5.00 = 2.0000 ( x - 1.00 )',
    points: [
      { x: 1, y: 5 },
      { x: 3, y: 9 },
    ],
    texts: ['(1.00, 5.00)', '(3.00, 9.00)'],
  },
  {
    road: 'slope-intercept',
    what: 'a vertical line',
    coordinates: ['2', '1', '2', '7'],
    equation: 'x = 2.00',
    points: [
      { x: 2, y: 1 },
      { x: 2, y: 7 },
    ],
    texts: ['(2.00, 1.00)', '(2.00, 7.00)'],
    vertical: true,
  },
  {
    road: 'point-slope',
    what: 'the same point twice',
    coordinates: ['3', '4', '3', '4'],
    equation: 'The two points are the same, so there is no single line through them.',
    points: [
      { x: 3, y: 4 },
      { x: 3, y: 4 },
    ],
    texts: ['(3.00, 4.00)'],
    samePoint: true,
  },
  {
    road: 'point-slope',
    what: 'a point at 1e300',
    coordinates: ['1e300', '2e300', '1', '1'],
    // A number in exponent form keeps a blank for its sign, on the screen
    // and so in its label.
    equation: ' y -  2.00000000000000E+300 = 2.0000 ( x -  1.00000000000000E+300 )',
    points: [
      { x: 1e300, y: 2e300 },
      { x: 1, y: 1 },
    ],
    texts: ['( 1.00000000000000E+300,  2.00000000000000E+300)', '(1.00, 1.00)'],
  },
];

for (const cycle of cycles) {
  test(`after ${cycle.what || `the ${cycle.road} road`} the picture shows the points, the line and the equation`, async (t) => {
    const session = await openedPage(t);
    const rows = await typeCycle(session, roads[cycle.road], cycle.coordinates);
    const shownEquation = equationLine(rows);
    assert.equal(shownEquation, cycle.equation, 'the terminal shows the equation');
    await waitForCaption(session, shownEquation);
    const picture = await pictureOf(session.page);
    checkWellFormed(picture, { caption: shownEquation, pointTexts: cycle.texts });
    checkDotsAndLine(picture, cycle.points, { vertical: cycle.vertical, samePoint: cycle.samePoint });
    assert.deepEqual(session.errors, []);
  });
}

test('each cycle replaces the picture, and the last one stays through the clear on try-again', async (t) => {
  const session = await openedPage(t);
  const count = () => session.page.locator('svg.line-picture').count();
  const caption = () => session.page.textContent('#line-picture figcaption');
  await typeCycle(session, ['y'], ['1', '5', '3', '9']);
  await waitForCaption(session, 'y = 2.00x  + 3.000');
  await session.answer('y', asked(texts.formQuestion));
  assert.equal(await count(), 1, 'the clear leaves the picture');

  await typeCycle(session, ['p', 'n'], ['2', '1', '2', '7']);
  await waitForCaption(session, 'x = 2.00');
  await session.answer('x', asked(texts.formQuestion));
  await typeCycle(session, ['x'], []);
  assert.equal(await count(), 1, 'a cycle without an equation keeps the one before');
  assert.equal((await caption()).trim(), 'x = 2.00');
  await session.answer('y', asked(texts.formQuestion));
  await typeCycle(session, ['y'], ['0', '4', '2', '0']);
  await waitForCaption(session, 'y = -2.00x  + 4.000');
  assert.equal(await count(), 1, 'one picture, the newest');
});

test('two points that the screen shows alike are labelled apart with the decimals that tell them apart', async (t) => {
  const session = await openedPage(t);
  const rows = await typeCycle(session, roads['slope-intercept'], ['100.001', '100.002', '100.003', '100.001']);
  await waitForCaption(session, equationLine(rows));
  const picture = await pictureOf(session.page);
  assert.deepEqual(picture.pointLabels.sort(), ['(100.001, 100.002)', '(100.003, 100.001)']);
  assert.ok(picture.title.includes('(100.001, 100.002)') && picture.title.includes('(100.003, 100.001)'));
});

test('zoom by the buttons and by keys on the picture, and the picture downloaded as an SVG file', async (t) => {
  const session = await openedPage(t);
  await typeCycle(session, roads['slope-intercept'], ['1', '5', '3', '9']);
  await waitForCaption(session, 'y = 2.00x  + 3.000');
  const spacing = async () => {
    const picture = await pictureOf(session.page);
    return (
      (picture.gridX[1].x1 - picture.gridX[0].x1) / (Number(picture.gridX[1].value) - Number(picture.gridX[0].value))
    );
  };
  const fitted = await spacing();
  await session.page.click('#zoom-in');
  assert.ok(Math.abs((await spacing()) / fitted - 2) < 1e-9, 'the button zooms in');
  await session.page.click('#zoom-out');
  await session.page.click('#zoom-out');
  assert.ok(Math.abs((await spacing()) / fitted - 0.5) < 1e-9, 'the button zooms out');
  await session.page.click('#zoom-reset');
  assert.ok(Math.abs((await spacing()) / fitted - 1) < 1e-9, 'the button resets');
  await session.page.focus('#line-picture');
  await session.press('+');
  assert.ok(Math.abs((await spacing()) / fitted - 2) < 1e-9, '+ zooms in');
  await session.press('-');
  assert.ok(Math.abs((await spacing()) / fitted - 1) < 1e-9, '- zooms out');
  await session.press('-');
  await session.press('0');
  assert.ok(Math.abs((await spacing()) / fitted - 1) < 1e-9, '0 resets');
  checkDotsAndLine(await pictureOf(session.page), cycles[0].points);

  const [download] = await Promise.all([
    session.page.waitForEvent('download'),
    session.page.click('#download-picture'),
  ]);
  assert.equal(download.suggestedFilename(), 'line.svg');
  const file = require('node:fs').readFileSync(await download.path(), 'utf8');
  const same = await session.page.evaluate((text) => {
    const parsed = new DOMParser().parseFromString(text, 'image/svg+xml').documentElement;
    const shown = document.querySelector('svg.line-picture');
    const texts = (root) => [...root.querySelectorAll('text, title, desc')].map((node) => node.textContent);
    const dots = (root) =>
      [...root.querySelectorAll('circle.point')].map((dot) => `${dot.getAttribute('cx')},${dot.getAttribute('cy')}`);
    return (
      parsed.localName === 'svg' &&
      JSON.stringify(texts(parsed)) === JSON.stringify(texts(shown)) &&
      JSON.stringify(dots(parsed)) === JSON.stringify(dots(shown)) &&
      parsed.querySelector('line.the-line').getAttribute('x1') ===
        shown.querySelector('line.the-line').getAttribute('x1')
    );
  }, file);
  assert.ok(same, 'the file holds the picture shown');
  assert.ok(file.startsWith('<?xml'));
});

// The grid's value at the plane's left edge and the view's width, from two
// grid lines and their values.
function viewAcross(page) {
  return page.evaluate(() => {
    const lines = [...document.querySelectorAll('#line-picture line.grid-x')];
    const [low, high] = [lines[0], lines[lines.length - 1]].map((line) => ({
      value: Number(line.dataset.value),
      x: Number(line.getAttribute('x1')),
    }));
    const plane = document.querySelector('#line-picture rect.plane').getBBox();
    const perPixel = (high.value - low.value) / (high.x - low.x);
    return { left: low.value + (plane.x - low.x) * perPixel, span: plane.width * perPixel, perPixel };
  });
}

test('pan by the arrow keys on the picture, by a mouse drag and by a finger, each announced; Listen by its key and its button', async (t) => {
  const session = await openedOn(t, { viewport: wide, hasTouch: true });
  await typeCycle(session, roads['slope-intercept'], ['1', '5', '3', '9']);
  await waitForCaption(session, 'y = 2.00x  + 3.000');
  const said = () => session.page.textContent('#picture-said');
  const fitted = await viewAcross(session.page);
  await session.page.focus('#line-picture');
  await session.press('ArrowRight');
  const right = await viewAcross(session.page);
  assert.ok(
    Math.abs(right.left - fitted.left - fitted.span / 8) < fitted.span * 1e-9,
    'an eighth of the view to the right',
  );
  assert.match(
    await said(),
    /^The whole picture\. The grid runs from x = .* to .* and from y = .* to .*; both points are in view\.$/,
  );
  await session.press('ArrowLeft');
  await session.press('ArrowLeft');
  assert.ok(
    Math.abs((await viewAcross(session.page)).left - (fitted.left - fitted.span / 8)) < fitted.span * 1e-9,
    'and back past it',
  );
  assert.equal(await session.page.isDisabled('#zoom-reset'), false, 'Reset is there to go back');

  // A drag carries the plane with the pointer: what was under it stays under it.
  const box = await session.page.locator('#line-picture .line-picture-box').boundingBox();
  const start = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  const beforeDrag = await viewAcross(session.page);
  await session.page.mouse.move(start.x, start.y);
  await session.page.mouse.down();
  for (let step = 1; step <= 5; step++) await session.page.mouse.move(start.x - 20 * step, start.y, { steps: 2 });
  await session.page.mouse.up();
  const dragged = await viewAcross(session.page);
  assert.ok(
    await session.page.evaluate(() => document.activeElement.id === 'line-picture'),
    'the picture has the focus for its keys',
  );
  assert.ok(
    Math.abs(dragged.left - beforeDrag.left - 100 * beforeDrag.perPixel) < 2 * beforeDrag.perPixel,
    JSON.stringify({ beforeDrag, dragged }),
  );
  assert.match(await said(), /^The whole picture\. The grid runs from/);

  const cdp = await session.page.context().newCDPSession(session.page);
  const touch = (type, x, y) =>
    cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
  await touch('touchStart', start.x, start.y);
  for (let step = 1; step <= 4; step++) {
    await touch('touchMove', start.x + 15 * step, start.y);
    await session.page.waitForTimeout(20);
  }
  await touch('touchEnd');
  await session.page.waitForTimeout(50);
  const touched = await viewAcross(session.page);
  assert.ok(
    Math.abs(touched.left - dragged.left + 60 * dragged.perPixel) < 2 * dragged.perPixel,
    JSON.stringify({ dragged, touched }),
  );
  await session.page.click('#zoom-reset');
  assert.ok(
    Math.abs((await viewAcross(session.page)).left - fitted.left) < fitted.span * 1e-9,
    'Reset brings the whole picture back',
  );
  await session.page.focus('#line-picture');
  await session.press('l');
  assert.match(await said(), /^Playing the line for 3 seconds/);
  await session.page.click('#listen');
  assert.match(await said(), /^Playing the line for 3 seconds/);
  assert.deepEqual(session.errors, []);
});

// The accessibility tree as a screen reader gets it, through the DevTools
// protocol: the nodes with their role and name, and the description.
async function accessibilityTree(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const property = (node, name) => (node.properties || []).find((one) => one.name === name);
  return nodes
    .filter((node) => !node.ignored)
    .map((node) => ({
      role: node.role && node.role.value,
      name: node.name ? node.name.value : '',
      description: node.description ? node.description.value : '',
      live: property(node, 'live') ? property(node, 'live').value.value : null,
    }));
}

async function zoomHeard(t, session) {
  await session.page.focus('#line-picture');
  await session.press('+');
  await session.page.waitForFunction(() => document.getElementById('picture-said').textContent.startsWith('Zoomed in'));
  const tree = await accessibilityTree(session.page);
  const said = tree.filter((node) => node.name.startsWith('Zoomed in, '));
  assert.ok(said.length > 0, 'the zoom is in the tree');
  assert.match(
    said[0].name,
    /^Zoomed in, [\d.]+ times as near\. The grid runs from x = .*; both points are in view\.$/,
  );
  const region = await session.page.evaluate(() => document.getElementById('picture-said').getAttribute('aria-live'));
  assert.equal(region, 'polite', 'from a polite live region');
  t.diagnostic(said[0].name);
  await session.press('Escape');
}

test('a screen reader hears the figure named, the tiny and the close points told apart, and each zoom', async (t) => {
  const session = await openedPage(t);
  const pairs = [
    {
      typed: ['1e-5', '2e-7', '3e-9', '4.5e-12'],
      first: '(0.000010000, 0.000000200000)',
      second: '(0.000000003, 0.000000000005)',
    },
    {
      typed: ['123456789.123', '5', '123456789.124', '6'],
      first: '(123456789.123, 5.00)',
      second: '(123456789.124, 6.00)',
    },
  ];
  for (const [index, pair] of pairs.entries()) {
    if (index > 0) await session.answer('y', asked(texts.formQuestion));
    const rows = await typeCycle(session, roads['slope-intercept'], pair.typed);
    await waitForCaption(session, equationLine(rows));
    const figure = (await accessibilityTree(session.page)).find((node) => node.role === 'figure');
    assert.ok(figure, 'the figure is in the tree');
    assert.equal(figure.name, `The line through ${pair.first} and ${pair.second}`);
    assert.ok(
      figure.description.startsWith(`A coordinate plane with the points ${pair.first} and ${pair.second}`),
      figure.description,
    );
    // A screen reader's text runs blanks together.
    const equation = equationLine(rows).replace(/ +/g, ' ');
    assert.ok(
      figure.description.includes(`${equation}. `),
      `the equation as the screen shows it: ${equation} in ${figure.description}`,
    );
    assert.match(figure.description, /The grid runs from x = .* and from y = .*; both points are in view\.$/);
    t.diagnostic(`${figure.name}. ${figure.description}`);
    // The close points far out are already as near as their labels allow.
    if (index === 0) await zoomHeard(t, session);
  }
});
