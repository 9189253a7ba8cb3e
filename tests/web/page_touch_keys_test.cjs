// The touch keys as a phone delivers them, each tap a touch of the screen
// (the DevTools protocol's touch events): what every key types reaches the
// program as that key, read back from the program's own echo, and a whole
// point-slope cycle with the walkthrough answered by taps alone, slowly and
// all at once. A desk without touch shows no such keys.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { siteInBrowser } = require('./page_session.cjs');
const { texts, asked } = require('./dialogue_texts.cjs');

const { openedOn } = siteInBrowser();
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
// A classroom tablet held across, wide enough that no line of the cycle wraps.
const tablet = { viewport: { width: 1180, height: 820 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// The row of touch keys, by what a screen reader calls it.
function touchRow(page) {
  return page.getByRole('group', { name: /without a keyboard/i });
}

// The centre of each touch key named, in the page's own pixels.
async function keyCentres(page, names) {
  const centres = [];
  for (const name of names) {
    const box = await touchRow(page).getByRole('button', { name, exact: true }).boundingBox();
    assert.ok(box, `no touch key "${name}" on the screen`);
    centres.push({ x: box.x + box.width / 2, y: box.y + box.height / 2 });
  }
  return centres;
}

// A tap as the phone's screen sends it: a touch that starts and ends on the
// key, each event awaited. With a pause, the screen is given time to show
// the key's effect before the next; without, the taps come one right after
// another.
async function tapKeys(session, names, { pause = 0 } = {}) {
  const cdp = await session.page.context().newCDPSession(session.page);
  for (const point of await keyCentres(session.page, names)) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    if (pause > 0) await session.page.waitForTimeout(pause);
  }
  await cdp.detach();
}

// The terminal's text with the blanks at the ends of its lines and after
// its last line left out: the line editor erases by writing blanks.
async function shownText(session) {
  return (await session.text())
    .split('\n')
    .map((line) => line.trimEnd())
    .join('\n')
    .trimEnd();
}

const typingKeys = ['0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'minus', 'point', 'e', 'y', 'n', 'capital P'];
const typedByThem = '0123456789-.eynP';

// The point-slope road with the walkthrough, from the form question to the
// next one: every answer typed with the touch keys.
const walkthroughCycle = ['capital P', 'Enter', 'y', 'Enter', '1', 'Enter', '5', 'Enter', '3', 'Enter', '9', 'Enter'];
const walkthroughShown = [
  `${texts.formQuestion}P`,
  asked(texts.slopeQuestion),
  'y',
  'Showing slope.',
  '',
  "Enter first 'x' 1",
  "Enter first 'y' 5",
  "Enter second 'x' 3",
  "Enter second 'y' 9",
  '',
  '(1.00, 5.00) and (3.00, 9.00) are the points the computer will be using.',
  '',
  '4.00',
  '-----',
  '2.00',
  '',
  'This is the slope above.',
  'Part 2: Equation',
  '',
  ' y -5.00 = 2.0000 ( x - 1.00 )',
  '',
  '',
  asked(texts.tryAgain),
].join('\n');

test('every touch key types its own character, as the program reads and echoes it', async (t) => {
  const session = await openedOn(t, phone);
  await tapKeys(session, ['y', 'Enter'], { pause: 20 });
  await session.waitForText("Enter first 'x'");
  await tapKeys(session, typingKeys, { pause: 20 });
  await session.waitForText(`Enter first 'x' ${typedByThem}`);
  const typed = await shownText(session);
  assert.ok(typed.endsWith(`Enter first 'x' ${typedByThem}`), typed);
  // Esc alone is told from the start of a key's sequence by the pause
  // after it.
  await tapKeys(session, ['Escape: erase the line'], { pause: 200 });
  await tapKeys(session, ['7', 'Enter']);
  await session.waitForText("Enter first 'y'");
  const erased = await shownText(session);
  assert.ok(erased.endsWith("Enter first 'x' 7\nEnter first 'y'"), erased);
  assert.equal(await session.endMessage(), null);
  assert.deepEqual(session.errors, []);
});

for (const [pace, pause] of [
  ['one tap at a time', 40],
  ['all taps at once', 0],
]) {
  test(`the walkthrough road by touch alone, ${pace}`, async (t) => {
    const session = await openedOn(t, tablet);
    await tapKeys(session, walkthroughCycle, { pause });
    await session.waitForText(asked(texts.tryAgain));
    const shown = await shownText(session);
    assert.equal(shown.slice(-walkthroughShown.length), walkthroughShown);
    await tapKeys(session, ['n', 'Enter'], { pause });
    await session.waitForText(texts.credits);
    assert.deepEqual(session.errors, []);
  });
}

test('a desk without touch shows no touch keys', async (t) => {
  const session = await openedOn(t, { viewport: { width: 1400, height: 800 } });
  assert.equal(await touchRow(session.page).isVisible(), false);
});
