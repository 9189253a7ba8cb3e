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
const { openedPage: openedTerminal } = siteInBrowser();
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
  await session.page.waitForFunction((text) => {
    const shown = document.querySelector('#line-picture figcaption');
    return shown !== null && shown.textContent === text;
  }, caption, { timeout: 10000 });
}

const cycles = [
  { road: 'slope-intercept', coordinates: ['1', '5', '3', '9'], equation: 'y = 2.00x  + 3.000',
    points: [{ x: 1, y: 5 }, { x: 3, y: 9 }], texts: ['(1.00, 5.00)', '(3.00, 9.00)'] },
  { road: 'point-slope', coordinates: ['-2', '1.5', '4', '-3'], equation: ' y - 1.50 = -0.7500 ( x - -2.00 )',
    points: [{ x: -2, y: 1.5 }, { x: 4, y: -3 }], texts: ['(-2.00, 1.50)', '(4.00, -3.00)'] },
  { road: 'point-slope with the walkthrough', coordinates: ['1', '5', '3', '9'], equation: ' y -5.00 = 2.0000 ( x - 1.00 )',
    points: [{ x: 1, y: 5 }, { x: 3, y: 9 }], texts: ['(1.00, 5.00)', '(3.00, 9.00)'] },
  { road: 'slope-intercept', what: 'a vertical line', coordinates: ['2', '1', '2', '7'], equation: 'x = 2.00',
    points: [{ x: 2, y: 1 }, { x: 2, y: 7 }], texts: ['(2.00, 1.00)', '(2.00, 7.00)'], vertical: true },
  { road: 'point-slope', what: 'the same point twice', coordinates: ['3', '4', '3', '4'],
    equation: 'The two points are the same, so there is no single line through them.',
    points: [{ x: 3, y: 4 }, { x: 3, y: 4 }], texts: ['(3.00, 4.00)'], samePoint: true },
  { road: 'point-slope', what: 'a point at 1e300', coordinates: ['1e300', '2e300', '1', '1'],
    // A number in exponent form keeps a blank for its sign, on the screen
    // and so in its label.
    equation: ' y -  2.00000000000000E+300 = 2.0000 ( x -  1.00000000000000E+300 )',
    points: [{ x: 1e300, y: 2e300 }, { x: 1, y: 1 }],
    texts: ['( 1.00000000000000E+300,  2.00000000000000E+300)', '(1.00, 1.00)'] },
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
    return (picture.gridX[1].x1 - picture.gridX[0].x1) / (Number(picture.gridX[1].value) - Number(picture.gridX[0].value));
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
  await session.press('+');
  assert.ok(Math.abs((await spacing()) / fitted - 4) < 1e-9, '+ zooms in');
  await session.press('-');
  assert.ok(Math.abs((await spacing()) / fitted - 2) < 1e-9, '- zooms out');
  await session.press('0');
  assert.ok(Math.abs((await spacing()) / fitted - 1) < 1e-9, '0 resets');
  checkDotsAndLine(await pictureOf(session.page), cycles[0].points);

  const [download] = await Promise.all([session.page.waitForEvent('download'), session.page.click('#download-picture')]);
  assert.equal(download.suggestedFilename(), 'line.svg');
  const file = require('node:fs').readFileSync(await download.path(), 'utf8');
  const same = await session.page.evaluate((text) => {
    const parsed = new DOMParser().parseFromString(text, 'image/svg+xml').documentElement;
    const shown = document.querySelector('svg.line-picture');
    const texts = (root) => [...root.querySelectorAll('text, title, desc')].map((node) => node.textContent);
    const dots = (root) => [...root.querySelectorAll('circle.point')].map((dot) => `${dot.getAttribute('cx')},${dot.getAttribute('cy')}`);
    return parsed.localName === 'svg' && JSON.stringify(texts(parsed)) === JSON.stringify(texts(shown)) &&
      JSON.stringify(dots(parsed)) === JSON.stringify(dots(shown)) &&
      parsed.querySelector('line.the-line').getAttribute('x1') === shown.querySelector('line.the-line').getAttribute('x1');
  }, file);
  assert.ok(same, 'the file holds the picture shown');
  assert.ok(file.startsWith('<?xml'));
});
