// How the page looks and reads, in headless Chromium: axe-core's WCAG 2.1 A
// and AA rules at the start, after a cycle and after an end; the cursor in
// high contrast; the light theme; no blinking under reduced motion; the
// announcements; print on one A4 page.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { AxeBuilder } = require('@axe-core/playwright');
const { siteInBrowser } = require('./page_session.cjs');
const { texts, asked } = require('./dialogue_texts.cjs');

const { openedOn } = siteInBrowser();
const desk = { viewport: { width: 1366, height: 768 } };

async function typeLines(session, lines) {
  for (const line of lines) {
    await session.type(line);
    await session.press('Enter');
  }
}

async function violations(page) {
  const results = await new AxeBuilder({ page }).withTags(['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa']).analyze();
  return results.violations.map(
    (violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`,
  );
}

for (const colorScheme of ['dark', 'light']) {
  test(`axe-core finds no WCAG 2.1 A or AA violation at the start, after a cycle and after an end (${colorScheme})`, async (t) => {
    const session = await openedOn(t, { ...desk, colorScheme });
    assert.deepEqual(await violations(session.page), [], 'at the start');
    await typeLines(session, ['y', '1', '5', '3', '9']);
    await session.waitForText(asked(texts.tryAgain));
    await session.page.waitForSelector('#line-picture svg');
    assert.deepEqual(await violations(session.page), [], 'after a cycle');
    await typeLines(session, ['y', 'y', 'abc']);
    await session.waitForEnd();
    assert.deepEqual(await violations(session.page), [], 'after an end');
  });
}

test('a heading and the help before the first prompt; the picture and the end announced from regions there from the start', async (t) => {
  const session = await openedOn(t, desk);
  const start = await session.page.evaluate(() => ({
    heading: document.querySelector('h1').textContent,
    help: document.getElementById('help').open && document.getElementById('help').innerText,
    status: document.querySelector('#end-status[role="status"]') !== null && 'end-status',
    polite: document.getElementById('picture-said').getAttribute('aria-live'),
  }));
  assert.match(start.heading, /line through two points/);
  for (const part of ['1e-3', '1/2', 'Shift', 'Backspace', 'Esc', 'Home', 'capital', 'first letter']) {
    assert.ok(start.help.toLowerCase().includes(part.toLowerCase()), `the help tells of ${part}`);
  }
  assert.equal(start.status, 'end-status');
  assert.equal(start.polite, 'polite');
  assert.ok((await session.page.isVisible('#end-status')) || (await session.page.$('#end-status')) !== null);

  await typeLines(session, ['y', '1', '5', '3', '9']);
  await session.page.waitForSelector('#line-picture svg');
  const said = await session.page.textContent('#picture-said');
  assert.equal(said, 'Drawn: The line through (1.00, 5.00) and (3.00, 9.00).');
  await typeLines(session, ['n', '']);
  await session.waitForEnd();
  assert.match(await session.page.textContent('#end-status'), /answered n.*Start again.*exit code is 0\./s);
});

// Runs in the page: the colour the terminal's text stands on, from the
// nearest box under its rows that paints a background.
function terminalBackground() {
  for (let box = document.querySelector('#terminal .xterm-rows'); box; box = box.parentElement) {
    const colour = getComputedStyle(box).backgroundColor;
    if (colour !== 'transparent' && !/rgba\(.*, 0\)$/.test(colour)) return colour;
  }
  return null;
}

function cursorAndUnder(page) {
  return page.evaluate((findBackground) => {
    const cursor = document.querySelector('#terminal .xterm-rows .xterm-cursor');
    return {
      cursor: cursor ? getComputedStyle(cursor).backgroundColor : null,
      under: new Function(`return (${findBackground})()`)(),
      animation: cursor ? getComputedStyle(cursor).animationName : null,
    };
  }, terminalBackground.toString());
}

test('high contrast: the cursor drawn in a colour apart from the background under it', async (t) => {
  const session = await openedOn(t, { ...desk, forcedColors: 'active' });
  await session.page.waitForSelector('#terminal .xterm-cursor');
  const colours = await cursorAndUnder(session.page);
  assert.notEqual(colours.cursor, colours.under, JSON.stringify(colours));
});

// The relative luminance of a computed rgb() colour.
function luminance(colour) {
  const [r, g, b] = colour
    .match(/[\d.]+/g)
    .slice(0, 3)
    .map(Number)
    .map((value) => {
      const share = value / 255;
      return share <= 0.03928 ? share / 12.92 : ((share + 0.055) / 1.055) ** 2.4;
    });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

for (const [colorScheme, light] of [
  ['light', true],
  ['dark', false],
]) {
  test(`the ${colorScheme} theme for the terminal and the page`, async (t) => {
    const session = await openedOn(t, { ...desk, colorScheme });
    const colours = await session.page.evaluate(
      (findBackground) => ({
        page: getComputedStyle(document.body).backgroundColor,
        text: getComputedStyle(document.body).color,
        terminal: new Function(`return (${findBackground})()`)(),
        terminalText: getComputedStyle(document.querySelector('#terminal .xterm-rows')).color,
      }),
      terminalBackground.toString(),
    );
    assert.equal(luminance(colours.page) > 0.5, light, JSON.stringify(colours));
    assert.equal(luminance(colours.terminal) > 0.5, light, JSON.stringify(colours));
    assert.equal(luminance(colours.text) > 0.5, !light);
    assert.equal(luminance(colours.terminalText) > 0.5, !light);
  });
}

test('no blinking under reduced motion, a blinking cursor otherwise', async (t) => {
  const still = await openedOn(t, { ...desk, reducedMotion: 'reduce' });
  await still.page.waitForSelector('#terminal .xterm-cursor');
  assert.equal((await cursorAndUnder(still.page)).animation, 'none');
  const moving = await openedOn(t, { ...desk, reducedMotion: 'no-preference' });
  await moving.page.waitForSelector('#terminal .xterm-cursor.xterm-cursor-blink');
  assert.notEqual((await cursorAndUnder(moving.page)).animation, 'none');
});

test('print: the dialogue dark on light and the picture, on one A4 page', async (t) => {
  const session = await openedOn(t, { ...desk, colorScheme: 'dark' });
  await typeLines(session, ['y', '1', '5', '3', '9']);
  await session.waitForText(asked(texts.tryAgain));
  await session.page.waitForSelector('#line-picture svg');
  await session.page.emulateMedia({ media: 'print' });
  await session.page.waitForFunction(() =>
    document.getElementById('printed-dialogue').textContent.includes('y = 2.00x  + 3.000'),
  );
  const printed = await session.page.evaluate(() => {
    const dialogue = document.getElementById('printed-dialogue');
    const style = getComputedStyle(dialogue);
    const svg = document.querySelector('#line-picture svg').getBoundingClientRect();
    return {
      text: dialogue.textContent,
      color: style.color,
      background: getComputedStyle(document.body).backgroundColor,
      shown: style.display !== 'none',
      terminalShown: getComputedStyle(document.getElementById('terminal')).display !== 'none',
      picture: svg.width > 100 && svg.height > 100,
    };
  });
  assert.ok(printed.shown && printed.picture && !printed.terminalShown, JSON.stringify(printed));
  assert.ok(printed.text.startsWith('Quorvane\nSigned by Pellimar'));
  assert.ok(luminance(printed.color) < 0.1 && luminance(printed.background) > 0.9, JSON.stringify(printed));
  const pdf = await session.page.pdf({ format: 'A4', printBackground: true });
  const pages = pdf.toString('latin1').match(/\/Type\s*\/Page[^s]/g) || [];
  assert.equal(pages.length, 1, 'one A4 page');
});
