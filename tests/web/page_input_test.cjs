// The ways a class reaches the program through the page, in headless
// Chromium: the keyboard alone, copy and paste, the four ways text reaches
// the terminal, and the touch keys of a phone.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { siteInBrowser } = require('./page_session.cjs');
const { texts, asked } = require('./dialogue_texts.cjs');

const { openedOn } = siteInBrowser();
const desk = { viewport: { width: 1400, height: 800 } };
const withClipboard = { ...desk, permissions: ['clipboard-read', 'clipboard-write'] };

async function typeLines(session, lines) {
  for (const line of lines) {
    await session.type(line);
    await session.press('Enter');
  }
}

function focusedId(page) {
  return page.evaluate(() => {
    const element = document.activeElement;
    if (element && element.closest('#terminal')) return 'terminal';
    return element ? element.id || element.tagName.toLowerCase() : null;
  });
}

function focusIsShown(page) {
  return page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle !== 'none');
}

test('the keyboard alone: a cycle, a malformed number, "Start again" reached and the program run again', async (t) => {
  const session = await openedOn(t, desk);
  assert.equal(await focusedId(session.page), 'terminal', 'the terminal has the focus at the start');
  await typeLines(session, ['y', '1', '5', '3', '9']);
  await session.waitForText('y = 2.00x  + 3.000');
  await typeLines(session, ['y', 'y', '1/2']);
  assert.equal(await session.waitForEnd(), 'The exit code is 106.');
  const words = await session.page.textContent('#end-words');
  for (const form of ['3', '-2.5', '.125', '1e-3', '1/2', '2,5'])
    assert.ok(words.includes(form), `the words name ${form}`);
  assert.equal(await focusedId(session.page), 'restart', 'the end puts the focus on "Start again"');
  await session.press('Enter');
  await session.waitForText(asked(texts.formQuestion));
  assert.equal(await focusedId(session.page), 'terminal', 'a restart gives the focus back to the terminal');
  await session.answer('p', asked(texts.slopeQuestion));
});

test('Tab types into the line, Shift+Tab leaves the terminal, every control shows its focus, Esc comes back', async (t) => {
  const session = await openedOn(t, desk);
  await typeLines(session, ['y', '1', '5', '3', '9']);
  await session.waitForText(asked(texts.tryAgain));
  await session.press('Tab');
  assert.equal(await focusedId(session.page), 'terminal', 'Tab stays in the terminal, as the console has it');
  await session.press('Shift+Tab');
  assert.notEqual(await focusedId(session.page), 'terminal');
  assert.ok(await focusIsShown(session.page));
  // From the link before the terminal, the picture and its tools.
  await session.press('Shift+Tab');
  assert.equal(await focusedId(session.page), 'a', 'the link to the picture');
  await session.press('Enter');
  const reached = [];
  while (reached[reached.length - 1] !== 'summary' && reached.length < 12) {
    await session.press('Tab');
    reached.push(await focusedId(session.page));
    assert.ok(await focusIsShown(session.page), `${reached.join(', ')}: the last shows its focus`);
  }
  for (const control of ['zoom-in', 'zoom-out', 'copy-equation', 'download-picture', 'line-picture']) {
    assert.ok(reached.includes(control), `${control} is reached by Tab: ${reached.join(', ')}`);
  }
  await session.press('Escape');
  assert.equal(await focusedId(session.page), 'terminal');
  // The Tab typed earlier is in the answer: a new cycle, not the end.
  await session.press('Enter');
  await session.waitForText(asked(texts.formQuestion));
});

test('Ctrl+C copies the selection and reaches nothing; without a selection it types nothing; the Copy control', async (t) => {
  const session = await openedOn(t, withClipboard);
  await typeLines(session, ['y', '1', '5', '3', '9']);
  await session.waitForText(asked(texts.tryAgain));
  await session.page.evaluate(() => {
    const terminal = window.quorvaneTerminal;
    const buffer = terminal.buffer.active;
    for (let row = 0; row < buffer.length; row++) {
      if (buffer.getLine(row).translateToString(true).startsWith('y = ')) terminal.selectLines(row, row);
    }
  });
  await session.press('Control+c');
  const clipboard = () => session.page.evaluate(() => navigator.clipboard.readText());
  assert.equal((await clipboard()).trimEnd(), 'y = 2.00x  + 3.000');
  await session.page.evaluate(() => window.quorvaneTerminal.clearSelection());
  await session.page.evaluate(() => navigator.clipboard.writeText('unchanged'));
  await session.press('Control+c');
  assert.equal(await clipboard(), 'unchanged', 'nothing to copy without a selection');

  await session.page.click('#copy-equation');
  await session.page.waitForFunction(() => document.getElementById('copy-said').textContent !== '');
  assert.equal(await clipboard(), 'y = 2.00x  + 3.000', 'the caption exactly as shown, its blanks included');

  // Had byte 3 reached the answer, n would not end the run.
  await session.page.click('#terminal');
  await typeLines(session, ['n']);
  await session.waitForText(texts.credits);
});

test('Ctrl+V and Ctrl+Shift+V paste, a column of answers typed line by line', async (t) => {
  const session = await openedOn(t, withClipboard);
  await session.page.evaluate(() => navigator.clipboard.writeText('y\n1\n5\n'));
  await session.press('Control+v');
  await session.waitForText("Enter second 'x'");
  await session.page.evaluate(() => navigator.clipboard.writeText('3\r\n9\r\n'));
  await session.press('Control+Shift+v');
  const text = await session.waitForText(asked(texts.tryAgain));
  assert.ok(text.includes("Enter first 'x' 1\nEnter first 'y' 5\nEnter second 'x' 3\nEnter second 'y' 9\n"), text);
  assert.ok(text.includes('y = 2.00x  + 3.000'));
  assert.ok(!text.includes('\x16'));
});

// Each runs in the page at a prompt and hands over one text.
const inputWays = {
  keys: (session, text) => session.type(text),
  // An Android keyboard: a keydown of the composition key 229, then the text
  // changed in the text area and an input event.
  android: (session, text) =>
    session.page.evaluate((data) => {
      const area = window.quorvaneTerminal.textarea;
      area.dispatchEvent(new KeyboardEvent('keydown', { keyCode: 229, key: 'Unidentified', bubbles: true }));
      area.value += data;
      area.dispatchEvent(new InputEvent('input', { data, inputType: 'insertText', bubbles: true }));
      area.dispatchEvent(new KeyboardEvent('keyup', { keyCode: 229, key: 'Unidentified', bubbles: true }));
    }, text),
  composition: (session, text) =>
    session.page.evaluate((data) => {
      const area = window.quorvaneTerminal.textarea;
      area.dispatchEvent(new CompositionEvent('compositionstart', { data: '', bubbles: true }));
      area.value += data;
      area.dispatchEvent(new CompositionEvent('compositionupdate', { data, bubbles: true }));
      area.dispatchEvent(new CompositionEvent('compositionend', { data, bubbles: true }));
    }, text),
  // Suggestions, symbol pickers and dictation: text with no key event.
  withoutKeys: (session, text) => session.page.keyboard.insertText(text),
};

test('key events, an Android keyboard, composition and text without a key event all reach the program', async (t) => {
  const session = await openedOn(t, desk);
  await typeLines(session, ['y']);
  await session.waitForText("Enter first 'x'");
  const ways = [
    ['keys', '1', "Enter first 'y'"],
    ['android', '5', "Enter second 'x'"],
    ['composition', '3', "Enter second 'y'"],
    ['withoutKeys', '9', asked(texts.tryAgain)],
  ];
  for (const [way, text, next] of ways) {
    await inputWays[way](session, text);
    await session.page.waitForTimeout(50);
    await session.press('Enter');
    await session.waitForText(next);
  }
  const text = await session.text();
  assert.ok(text.includes("Enter first 'x' 1\nEnter first 'y' 5\nEnter second 'x' 3\nEnter second 'y' 9\n"), text);
  assert.ok(text.includes('y = 2.00x  + 3.000'));
});

test('−3 inserted without a key event is taken as -3', async (t) => {
  const session = await openedOn(t, desk);
  await typeLines(session, ['y']);
  await session.waitForText("Enter first 'x'");
  await inputWays.withoutKeys(session, '−3');
  await session.press('Enter');
  await typeLines(session, ['5', '3', '9']);
  await session.waitForText(asked(texts.tryAgain));
  const inserted = await session.text();
  assert.equal(await session.endMessage(), null, 'the run goes on');
  await typeLines(session, ['y', 'y', '-3', '5', '3', '9']);
  await session.waitForText(asked(texts.tryAgain));
  const typed = await session.text();
  const equation = (text) =>
    text
      .split('\n')
      .filter((line) => line.startsWith('y = '))
      .pop();
  assert.equal(equation(inserted), equation(typed));
  assert.ok(inserted.includes("Enter first 'x' -3"), inserted);
});

test('the touch keys of a phone type -1.5e2 and edit it', async (t) => {
  const session = await openedOn(t, {
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: 2,
    isMobile: true,
    hasTouch: true,
  });
  assert.ok(await session.page.isVisible('#touch-keys'));
  const tap = async (name) => {
    await session.page
      .locator('#touch-keys button')
      .filter({ hasText: new RegExp(`^${name.replace(/[.?*+^$()[\]\\]/g, '\\$&')}$`) })
      .tap();
  };
  const tapAll = async (names) => {
    for (const name of names) await tap(name);
  };
  const prompt = "Enter first 'x' ";
  await tapAll(['y', 'Enter']);
  await session.waitForText(prompt.trimEnd());
  await tapAll(['-', '1', '.', '5', 'e', '2']);
  await session.waitForText(`${prompt}-1.5e2`);
  // Left and a digit write over the 2; Home and End move; Backspace at the
  // end erases; Esc erases the line.
  await tapAll(['←', '7']);
  await session.waitForText(`${prompt}-1.5e7`);
  await tapAll(['Home', 'End', '⌫', '2']);
  await session.waitForText(`${prompt}-1.5e2`);
  await tapAll(['Esc']);
  await session.page.waitForFunction((row) => {
    const buffer = window.quorvaneTerminal.buffer.active;
    return (
      buffer
        .getLine(buffer.baseY + buffer.cursorY)
        .translateToString(true)
        .trimEnd() === row
    );
  }, prompt.trimEnd());
  await tapAll(['-', '1', '.', '5', 'e', '2', 'Enter']);
  await session.waitForText(`${prompt}-1.5e2\nEnter first 'y'`);
  const inputMode = await session.page.evaluate(() => window.quorvaneTerminal.textarea.getAttribute('inputmode'));
  assert.equal(inputMode, 'decimal', "the phone's number keys where a number is asked for");
  assert.equal(await session.endMessage(), null);
});
