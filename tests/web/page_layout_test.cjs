// The page at the window sizes a class has, in headless Chromium: after an
// equation is shown, its row on the terminal and the whole picture are in
// view together, or, where the window cannot hold both, the picture comes
// into view and one control goes back; the end and its button in view and
// reached by a click. A screenshot of each size goes to the build folder.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { siteInBrowser } = require('./page_session.cjs');
const { texts, asked } = require('./dialogue_texts.cjs');

const { openedOn } = siteInBrowser();
const screenshots = process.env.QUORVANE_SCREENSHOTS || path.join(__dirname, '../../build-web/screenshots');

// CSS pixels as each device or zoom level gives them; `both` says whether
// the terminal's row and the picture fit in one window.
const sizes = [
  { name: 'desktop-1366x768', both: true, options: { viewport: { width: 1366, height: 768 } } },
  {
    name: 'chromebook-1280x720-at-125',
    both: true,
    options: { viewport: { width: 1024, height: 576 }, deviceScaleFactor: 1.25 },
  },
  {
    name: 'laptop-1366x768-at-125',
    both: true,
    options: { viewport: { width: 1093, height: 614 }, deviceScaleFactor: 1.25 },
  },
  { name: 'tablet-820x1180', both: true, options: { viewport: { width: 820, height: 1180 }, hasTouch: true } },
  {
    name: 'phone-390x844',
    both: false,
    options: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  },
  { name: 'desktop-at-200', both: false, options: { viewport: { width: 683, height: 384 }, deviceScaleFactor: 2 } },
];

const equation = 'y = 2.00x  + 3.000';

async function typeLines(session, lines) {
  for (const line of lines) {
    await session.type(line);
    await session.press('Enter');
  }
}

// Boxes in CSS pixels of the viewport: the terminal's row that shows the
// text, the picture, and the window.
function boxesOf(page, rowText) {
  return page.evaluate((wanted) => {
    const box = (element) => {
      if (!element) return null;
      const rect = element.getBoundingClientRect();
      return { left: rect.left, top: rect.top, right: rect.right, bottom: rect.bottom };
    };
    const terminal = window.quorvaneTerminal;
    const buffer = terminal.buffer.active;
    let row = null;
    for (let index = 0; index < terminal.rows; index++) {
      if (
        buffer
          .getLine(buffer.viewportY + index)
          .translateToString(true)
          .trimEnd() === wanted
      )
        row = index;
    }
    const screen = document.querySelector('#terminal .xterm-screen').getBoundingClientRect();
    const rowHeight = screen.height / terminal.rows;
    return {
      row:
        row === null
          ? null
          : {
              left: screen.left,
              right: screen.right,
              top: screen.top + row * rowHeight,
              bottom: screen.top + (row + 1) * rowHeight,
            },
      picture: box(document.querySelector('#line-picture svg')),
      window: { width: window.innerWidth, height: window.innerHeight },
    };
  }, rowText);
}

function inView(box, window, what) {
  assert.ok(box, `${what} is there`);
  assert.ok(
    box.top >= -0.5 && box.left >= -0.5 && box.bottom <= window.height + 0.5 && box.right <= window.width + 0.5,
    `${what} lies in the window: ${JSON.stringify(box)} in ${JSON.stringify(window)}`,
  );
}

// Where a click at the element's centre lands.
function clickReaches(page, selector) {
  return page.evaluate((wanted) => {
    const element = document.querySelector(wanted);
    const rect = element.getBoundingClientRect();
    const hit = document.elementFromPoint(rect.left + rect.width / 2, rect.top + rect.height / 2);
    return hit !== null && (hit === element || element.contains(hit));
  }, selector);
}

for (const size of sizes) {
  test(`${size.name}: the equation's row and the picture in view, the end and its button in reach`, async (t) => {
    const session = await openedOn(t, size.options);
    await typeLines(session, ['y', '1', '5', '3', '9']);
    await session.waitForText(asked(texts.tryAgain));
    await session.page.waitForSelector('#line-picture svg');
    await session.page.waitForTimeout(100);
    let boxes = await boxesOf(session.page, equation);
    inView(boxes.picture, boxes.window, 'the picture');
    // The labels' size on the screen: their font size in the picture's
    // units times the picture's scale, in CSS pixels.
    const labels = await session.page.evaluate(() => {
      const svg = document.querySelector('#line-picture svg');
      return [...svg.querySelectorAll('text.point-label')].map(
        (text) => parseFloat(getComputedStyle(text).fontSize) * svg.getScreenCTM().a,
      );
    });
    t.diagnostic(
      `labels ${labels.map((size) => size.toFixed(1)).join(', ')} CSS px, picture ` +
        `${Math.round(boxes.picture.right - boxes.picture.left)}×${Math.round(boxes.picture.bottom - boxes.picture.top)}`,
    );
    assert.equal(labels.length, 2);
    for (const size of labels) assert.ok(size >= 12, `labels of ${size} CSS px, 12 at least`);
    // At 200 % the picture once stood at most 256 CSS px tall, with room to spare.
    if (size.name === 'desktop-at-200') assert.ok(boxes.picture.bottom - boxes.picture.top > 256, 'taller at 200 %');
    if (size.both) {
      inView(boxes.row, boxes.window, 'the equation row');
    } else {
      // The picture came into view by itself; the one visible control goes
      // back, and so does a key typed for the program.
      assert.ok(await session.page.isVisible('#back-to-terminal'));
      fs.mkdirSync(screenshots, { recursive: true });
      await session.page.screenshot({ path: path.join(screenshots, `${size.name}-picture.png`) });
      await session.page.click('#back-to-terminal');
      await session.page.waitForTimeout(100);
      boxes = await boxesOf(session.page, equation);
      inView(boxes.row, boxes.window, 'the equation row after going back');
      const focused = await session.page.evaluate(() => document.activeElement.closest('#terminal') !== null);
      assert.ok(focused, 'the terminal has the focus again');
    }
    fs.mkdirSync(screenshots, { recursive: true });
    await session.page.screenshot({ path: path.join(screenshots, `${size.name}.png`) });

    await typeLines(session, ['n', '']);
    await session.waitForEnd();
    await session.page.waitForTimeout(100);
    for (const selector of ['#end-message', '#restart']) {
      const box = await session.page.evaluate(
        (wanted) => document.querySelector(wanted).getBoundingClientRect().toJSON(),
        selector,
      );
      inView(box, boxes.window, selector);
    }
    assert.ok(await clickReaches(session.page, '#restart'), 'a click on "Start again" reaches it');
    await session.page.click('#restart');
    await session.waitForText(asked(texts.formQuestion));
    assert.deepEqual(session.errors, []);
  });
}

test('1000×700: "Start again" lies clear of the terminal, and a click on it starts the program again', async (t) => {
  const session = await openedOn(t, { viewport: { width: 1000, height: 700 } });
  await typeLines(session, ['y', 'abc']);
  assert.equal(await session.waitForEnd(), 'The exit code is 106.');
  assert.ok(await clickReaches(session.page, '#restart'));
  await session.page.click('#restart');
  await session.waitForText(asked(texts.formQuestion));
});

test("the picture's words follow the browser's font size", async (t) => {
  const session = await openedOn(t, { viewport: { width: 683, height: 384 }, deviceScaleFactor: 2 });
  await session.page.addStyleTag({ content: 'html { font-size: 20px; }' });
  await typeLines(session, ['y', '1', '5', '3', '9']);
  await session.waitForText(asked(texts.tryAgain));
  await session.page.waitForSelector('#line-picture svg');
  await session.page.waitForTimeout(100);
  const shown = await session.page.evaluate(() => {
    const svg = document.querySelector('#line-picture svg');
    const label = svg.querySelector('text.point-label');
    return { label: parseFloat(getComputedStyle(label).fontSize) * svg.getScreenCTM().a };
  });
  t.diagnostic(`at 200 % and a 20 px root font: labels ${shown.label.toFixed(1)} CSS px`);
  assert.ok(Math.abs(shown.label - 20 * 0.875) < 0.01, `${shown.label} CSS px: 0.875 of the root font`);
});
