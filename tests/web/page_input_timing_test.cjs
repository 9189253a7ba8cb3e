// Text reaching the terminal the way the browser delivers it: the DevTools
// protocol's input commands, each awaited, with delays between them and
// back to back, on the phone and the tablet. Every try of every number must
// reach the program exactly once, character for character: an Android
// keyboard's key code 229 followed by its text, a composition, text with no
// key at all (suggestions, dictation) and ordinary keys.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { siteInBrowser } = require('./page_session.cjs');
const { texts, asked } = require('./dialogue_texts.cjs');

const { openedOn } = siteInBrowser();

const devices = {
  phone: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  tablet: { viewport: { width: 820, height: 1180 }, hasTouch: true },
};
const numbers = ['-2.5', '1e-3', '12.75'];
const triesEach = Number(process.env.QUORVANE_TRIES || 50);
// Longer than the widget's zero-delay timers, so that each command comes
// in a task of its own after them.
const delayMilliseconds = 4;

const pause = (milliseconds) =>
  new Promise((resolve) => {
    setTimeout(resolve, milliseconds);
  });

const androidKeyDown = {
  type: 'rawKeyDown',
  windowsVirtualKeyCode: 229,
  nativeVirtualKeyCode: 229,
  key: 'Unidentified',
};
const androidKeyUp = { type: 'keyUp', windowsVirtualKeyCode: 229, nativeVirtualKeyCode: 229, key: 'Unidentified' };

// What one character is as the protocol's commands, in order.
const characterCommands = {
  android: (character) => [
    ['Input.dispatchKeyEvent', androidKeyDown],
    ['Input.insertText', { text: character }],
    ['Input.dispatchKeyEvent', androidKeyUp],
  ],
  composition: (character) => [
    ['Input.imeSetComposition', { text: character, selectionStart: 1, selectionEnd: 1 }],
    ['Input.insertText', { text: character }],
  ],
  withoutKeys: (character) => [['Input.insertText', { text: character }]],
  keys: (character) => [
    ['Input.dispatchKeyEvent', { type: 'keyDown', key: character, text: character }],
    ['Input.dispatchKeyEvent', { type: 'keyUp', key: character }],
  ],
};

// How the commands of one try are sent: each awaited after a delay, each
// awaited back to back, or all at once and awaited together.
const timings = {
  delayed: async (cdp, commands) => {
    for (const [index, [method, parameters]] of commands.entries()) {
      if (index > 0) await pause(delayMilliseconds);
      await cdp.send(method, parameters);
    }
  },
  backToBack: async (cdp, commands) => {
    for (const [method, parameters] of commands) await cdp.send(method, parameters);
  },
  atOnce: (cdp, commands) => Promise.all(commands.map(([method, parameters]) => cdp.send(method, parameters))),
};

// The patterns tried: the Android keyboard with each timing, every number
// triesEach times; the other ways, which hand their text on in one event
// and so have less to race with, a tenth as often.
const otherTries = Math.max(1, Math.round(triesEach / 10));
const allPatterns = [
  ...Object.keys(timings).map((timing) => ({
    name: `android, ${timing}`,
    timing,
    tries: triesEach,
    commands: (text) => [...text].flatMap(characterCommands.android),
  })),
  ...['composition', 'withoutKeys'].flatMap((way) =>
    ['delayed', 'backToBack'].map((timing) => ({
      name: `${way}, ${timing}`,
      timing,
      tries: otherTries,
      commands: (text) => [...text].flatMap(characterCommands[way]),
    })),
  ),
  {
    name: 'keys, backToBack',
    timing: 'backToBack',
    tries: otherTries,
    commands: (text) => [...text].flatMap(characterCommands.keys),
  },
  {
    name: 'dictation, whole',
    timing: 'delayed',
    tries: otherTries,
    commands: (text) => [['Input.insertText', { text }]],
  },
];
const patterns = process.env.QUORVANE_PATTERN
  ? allPatterns.filter((p) => p.name.startsWith(process.env.QUORVANE_PATTERN))
  : allPatterns;

// Ctrl+Y erases the line between tries: unlike Esc, it is one byte that
// no key sequence begins with, so the next try never waits on it.
const eraseLine = [
  ['Input.dispatchKeyEvent', { type: 'rawKeyDown', key: 'y', code: 'KeyY', windowsVirtualKeyCode: 89, modifiers: 2 }],
  ['Input.dispatchKeyEvent', { type: 'keyUp', key: 'y', code: 'KeyY', windowsVirtualKeyCode: 89, modifiers: 2 }],
];
const eraseByte = '\x19';

// The bytes the page hands to the program, as the widget gives them.
function recordSent(page) {
  return page.evaluate(() => {
    window.sentToProgram = [];
    window.quorvaneTerminal.onData((data) => window.sentToProgram.push(data));
  });
}

async function takeSent(page) {
  // Whatever a late timer would still send comes within this.
  await pause(50);
  return page.evaluate(() => window.sentToProgram.splice(0).join(''));
}

function cursorRow(page) {
  return page.evaluate(() => {
    const buffer = window.quorvaneTerminal.buffer.active;
    return buffer
      .getLine(buffer.baseY + buffer.cursorY)
      .translateToString(true)
      .trimEnd();
  });
}

async function waitForCursorRow(page, wanted) {
  const deadline = Date.now() + 5000;
  let row = await cursorRow(page);
  while (row !== wanted && Date.now() < deadline) {
    await pause(10);
    row = await cursorRow(page);
  }
  return row;
}

// Types every number triesEach times in each pattern at the first prompt,
// erasing the line between tries; gives the patterns that lost, doubled or
// swapped a character, with what came.
async function triedPatterns(session) {
  const page = session.page;
  await session.answer('y', "Enter first 'x'");
  await recordSent(page);
  const cdp = await page.context().newCDPSession(page);
  const prompt = "Enter first 'x'";
  const faults = [];
  for (const pattern of patterns) {
    const send = timings[pattern.timing];
    const expected = [];
    const echoed = [];
    for (const number of numbers) {
      for (let attempt = 0; attempt < pattern.tries; attempt++) {
        await send(cdp, pattern.commands(number));
        // The program's own echo, once for each number.
        if (attempt === pattern.tries - 1) echoed.push([number, await waitForCursorRow(page, `${prompt} ${number}`)]);
        await timings.backToBack(cdp, eraseLine);
        expected.push(number);
      }
    }
    const tries = (await takeSent(page)).split(eraseByte).slice(0, -1);
    const wrong = tries.map((got, index) => [expected[index], got]).filter(([wanted, got]) => wanted !== got);
    if (tries.length !== expected.length || wrong.length > 0) {
      faults.push(
        `${pattern.name}: ${wrong.length} of ${expected.length} wrong (${tries.length} tries came), ` +
          `e.g. ${wrong
            .slice(0, 4)
            .map(([wanted, got]) => `${wanted} as ${JSON.stringify(got)}`)
            .join(', ')}`,
      );
    }
    for (const [number, row] of echoed) {
      if (row !== `${prompt} ${number}`) faults.push(`${pattern.name}: the program echoed "${row}" for ${number}`);
    }
  }
  await cdp.detach();
  // The run goes on: the numbers were never a refused line.
  await session.type('5');
  await session.press('Enter');
  await session.waitForText("Enter first 'y'");
  return faults;
}

for (const [device, options] of Object.entries(devices)) {
  test(`on the ${device}, ${numbers.join(', ')} typed ${triesEach} times by an Android keyboard in each timing, and by the other ways, reach the program exactly`, async (t) => {
    const session = await openedOn(t, options);
    await session.waitForText(asked(texts.formQuestion));
    const faults = await triedPatterns(session);
    assert.deepEqual(faults, []);
    assert.deepEqual(session.errors, []);
  });
}
