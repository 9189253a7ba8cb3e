// The program in its web page, in headless Chromium: the cases the terminal
// tests hold, typed as a person types them, with the terminal's visible rows
// compared with the expected screens.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { siteInBrowser } = require('./page_session.cjs');
const { texts, asked, banner } = require('./dialogue_texts.cjs');

const { openedPage } = siteInBrowser();

async function expectScreen(session, expected) {
  assert.deepEqual(await session.settledScreen(expected), expected);
}

async function typePoints(session, x1, y1, x2, y2) {
  await session.answer(x1, "Enter first 'y'");
  await session.answer(y1, "Enter second 'x'");
  await session.answer(x2, "Enter second 'y'");
  await session.type(y2);
  await session.press('Enter');
}

function slopeInterceptCycle(x1, y1, x2, y2, equation) {
  return [
    ...banner,
    texts.formQuestion + 'y',
    `Enter first 'x' ${x1}`,
    `Enter first 'y' ${y1}`,
    `Enter second 'x' ${x2}`,
    `Enter second 'y' ${y2}`,
    '',
    equation,
    '',
    '',
    asked(texts.tryAgain),
  ];
}

test('the page opens with the terminal focused and readable aloud, from its own site alone', async (t) => {
  const session = await openedPage(t);
  const state = await session.page.evaluate(() => ({
    focused: document.activeElement && document.activeElement.closest('#terminal') !== null,
    screenReader: window.quorvaneTerminal.options.screenReaderMode,
    accessibleRows: document.querySelectorAll('.xterm-accessibility-tree > div').length,
  }));
  assert.equal(state.focused, true);
  assert.equal(state.screenReader, true);
  assert.ok(state.accessibleRows > 0);
  assert.deepEqual(session.errors, []);
  const site = new URL(session.page.url()).origin;
  const elsewhere = session.requested.filter((url) => new URL(url).origin !== site && !url.startsWith('data:'));
  assert.deepEqual(elsewhere, []);
  assert.ok(session.requested.some((url) => new URL(url).pathname.endsWith('/quorvane.wasm')));
});

test('a whole slope-intercept cycle, the clear on try-again, the end and a restart', async (t) => {
  const session = await openedPage(t);
  await session.answer('y', "Enter first 'x'");
  await typePoints(session, '1', '5', '3', '9');
  await expectScreen(session, slopeInterceptCycle('1', '5', '3', '9', 'y = 2.00x  + 3.000'));
  assert.deepEqual(await session.cursor(), { column: texts.tryAgain.length + 1, row: 14 });

  await session.answer('yes', asked(texts.formQuestion));
  await expectScreen(session, [...banner, asked(texts.formQuestion)]);
  await session.answer(' p', asked(texts.tryAgain));
  await expectScreen(session, [...banner, texts.formQuestion + ' p', '', asked(texts.tryAgain)]);

  await session.type('n');
  await session.press('Enter');
  await expectScreen(session, [texts.credits]);
  assert.equal(await session.endMessage(), null);
  await session.type('bye');
  await expectScreen(session, [texts.credits, 'bye']);
  await session.press('Enter');
  assert.equal(await session.waitForEnd(), 'The exit code is 0.');

  await session.page.click('#restart');
  await session.waitForRow(asked(texts.formQuestion));
  await expectScreen(session, [...banner, asked(texts.formQuestion)]);
  assert.equal(await session.endMessage(), null);
  await session.page.click('#terminal');
  await session.answer('p', asked(texts.slopeQuestion));
});

test('point slope with the walkthrough', async (t) => {
  const session = await openedPage(t, 80, 30);
  await session.answer('p', asked(texts.slopeQuestion));
  await session.answer('y', 'Showing slope.');
  await typePoints(session, '1', '5', '3', '9');
  await expectScreen(session, [
    ...banner,
    texts.formQuestion + 'p',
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
  ]);
});

test('line editing: Backspace, Ctrl+H, Ctrl+S, Esc and Ctrl+Y erase; Left, Right, Home and End move', async (t) => {
  const session = await openedPage(t);
  await session.answer('y', "Enter first 'x'");
  // 12, Backspace -> 1, 3 -> 13, Ctrl+H -> 1, Ctrl+S -> empty, then 4.
  await session.type('12');
  await session.press('Backspace');
  await session.type('3');
  await session.press('Control+h');
  await session.press('Control+s');
  await session.answer('4', "Enter first 'y'");
  await session.type('999');
  await session.waitForRow("Enter first 'y' 999");
  await session.press('Escape');
  await session.waitForRow("Enter first 'y'");
  await session.type('8');
  await session.press('Control+y');
  await session.answer('5', "Enter second 'x'");
  // Left then a digit overwrites; Backspace after Left does nothing until
  // End; Home then a digit overwrites from the start.
  await session.type('58');
  await session.press('ArrowLeft');
  await session.press('Backspace');
  await session.press('End');
  await session.press('Backspace');
  await session.press('ArrowLeft');
  await session.answer('6', "Enter second 'y'");
  // Right moves over what is there; Ctrl+Z and Up are ignored.
  await session.type('73');
  await session.press('Home');
  await session.type('1');
  await session.press('ArrowRight');
  await session.press('Control+z');
  await session.press('ArrowUp');
  await session.press('Enter');
  await expectScreen(session, slopeInterceptCycle('4', '5', '6', '13', 'y = 4.00x  - 11.000'));
});

test('a typed line holds at most 254 bytes', async (t) => {
  const session = await openedPage(t);
  await session.answer('y', "Enter first 'x'");
  await typePoints(session, '1', '5', '3', ' '.repeat(253) + '9' + '8'.repeat(40));
  // The prompt's 17 columns and 254 typed bytes end in column 31 of the
  // fourth row; the 8s were not taken, so the number is 9.
  await expectScreen(session, [
    ...banner,
    texts.formQuestion + 'y',
    "Enter first 'x' 1",
    "Enter first 'y' 5",
    "Enter second 'x' 3",
    "Enter second 'y'",
    '',
    '',
    ' '.repeat(30) + '9',
    '',
    'y = 2.00x  + 3.000',
    '',
    '',
    asked(texts.tryAgain),
  ]);
});

test('a narrow, short window: the wrap at the right edge and the scroll at the bottom', async (t) => {
  const width = 40;
  const height = 8;
  const session = await openedPage(t, width, height);
  const wrapped = (text) => text.match(new RegExp(`.{1,${width}}`, 'g'));
  await session.answer('p', asked(texts.slopeQuestion));
  await session.answer('y', 'Showing slope.');
  // The typed line fills its row to the last column: the cursor wraps at
  // once, so Enter leaves an empty row under it.
  const filling = '1' + ' '.repeat(22) + 'x';
  await session.answer(filling, "Enter first 'y'");
  // The rows above were written before the resize, and the widget reflowed
  // them its own way.
  const lower = [
    asked(texts.slopeQuestion),
    'y',
    'Showing slope.',
    '',
    "Enter first 'x' " + filling,
    '',
    "Enter first 'y'",
  ];
  assert.deepEqual((await session.screen()).slice(-lower.length), lower);
  await session.answer('5', "Enter second 'x'");
  await session.answer('3', "Enter second 'y'");
  await session.type('9');
  await session.press('Enter');
  const tail = [
    ...wrapped('(1.00, 5.00) and (3.00, 9.00) are the points the computer will be using.'),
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
  ];
  await expectScreen(session, tail.slice(-height));
});

// The report's first line names the location; the second repeats it; the
// backtrace lines (one for a stop in the dialogue itself) and an empty line
// follow.
async function expectStop(session, typedRow, number, backtraceLines = 1) {
  assert.equal(await session.waitForEnd(), `The exit code is ${number}.`);
  const rows = await session.screen();
  const at = rows.indexOf(typedRow);
  assert.ok(at >= 0, rows.join('\n'));
  const report = rows.slice(at + 1, at + 4 + backtraceLines);
  const first = new RegExp(`^Runtime error ${number} at \\$([0-9A-F]{8})$`).exec(report[0]);
  assert.ok(first, rows.join('\n'));
  assert.equal(report[1], `  $${first[1]}`);
  for (const line of report.slice(2, 2 + backtraceLines)) assert.match(line, /^ {2}\$[0-9A-F]{8}$/, rows.join('\n'));
  assert.equal(report[2 + backtraceLines], '', rows.join('\n'));
}

test('text that is not a number stops the run with 106, the report on screen and the end shown', async (t) => {
  const session = await openedPage(t);
  await session.answer('y', "Enter first 'x'");
  await session.type('abc');
  await session.press('Enter');
  await expectStop(session, "Enter first 'x' abc", 106);
});

// As on every other build: the conversion, the number read that called it,
// the dialogue and the entry point.
test('an overflow inside the conversion stops with 205 and three backtrace lines', async (t) => {
  const session = await openedPage(t);
  await session.answer('y', "Enter first 'x'");
  await session.type('1e5000');
  await session.press('Enter');
  await expectStop(session, "Enter first 'x' 1e5000", 205, 3);
});

test('a value beyond the range of a double stops the run with 205', async (t) => {
  const session = await openedPage(t);
  await session.answer('y', "Enter first 'x'");
  await session.type('1e400');
  await session.press('Enter');
  await expectStop(session, "Enter first 'x' 1e400", 205);
});
