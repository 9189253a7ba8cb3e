// The page's terminal as a person changes it in the middle of a run: the
// page made narrower while a number is being typed, and a long paste of
// several cycles' answers at a prompt.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { siteInBrowser } = require('./page_session.cjs');
const { texts } = require('./dialogue_texts.cjs');

const { openedPage } = siteInBrowser();

async function sizeChangedFrom(session, before) {
  const deadline = Date.now() + 10000;
  for (;;) {
    const now = await session.size();
    if (now.columns !== before.columns || Date.now() > deadline) return now;
    await session.page.waitForTimeout(10);
  }
}

// The program asks the terminal where the cursor is after the resize and
// takes row and column from the reply; the echo of the keys after it, and
// the program's own wrap at the new right edge, show where it put them.
test('the page made narrower in the middle of a number: the echo follows the new width', async (t) => {
  const session = await openedPage(t);
  await session.answer('y', "Enter first 'x'");
  await session.type('12');
  await session.waitForRow("Enter first 'x' 12");
  const before = await session.size();
  await session.page.setViewportSize({ width: 480, height: 700 });
  const { columns } = await sizeChangedFrom(session, before);
  assert.ok(columns < 60 && columns > 20, `the terminal is ${columns} columns wide`);

  // Two rows and a little more: a wrap the program makes at a column of
  // its own, not the terminal's edge, breaks one of the rows.
  const prompt = "Enter first 'x' ";
  const digits = '12' + '3456789012'.repeat(15).slice(0, 2 * columns + 4 - prompt.length - 2);
  await session.type(digits.slice(2));
  const line = prompt + digits;
  const parts = [line.slice(0, columns), line.slice(columns, 2 * columns), line.slice(2 * columns)];
  const rows = await session.waitForRow(parts[2]);
  const at = rows.indexOf(parts[0]);
  assert.ok(at >= 0, rows.join('\n'));
  assert.deepEqual(rows.slice(at, at + 3), parts, rows.join('\n'));
  assert.deepEqual(await session.cursor(), { column: parts[2].length + 1, row: at + 3 });

  await session.press('Enter');
  await session.waitForRow("Enter first 'y'");
  assert.deepEqual(session.errors, []);
});

// Every byte of a paste reaches the program in order, however many reads
// it takes: each cycle's own points, in turn, give their own equation.
test('a paste of more than 1,024 bytes at a prompt loses nothing', async (t) => {
  const session = await openedPage(t);
  await session.page.evaluate(() => {
    const terminal = window.quorvaneTerminal;
    const write = terminal.write.bind(terminal);
    const decoder = new TextDecoder();
    window.shownText = '';
    terminal.write = (data, callback) => {
      window.shownText += typeof data === 'string' ? data : decoder.decode(data, { stream: true });
      return write(data, callback);
    };
  });
  const cycles = 90;
  let pasted = '';
  for (let cycle = 1; cycle <= cycles; cycle++) {
    pasted += `y\n${cycle}\n5\n${cycle + 2}\n9\n${cycle < cycles ? 'y' : 'n'}\n`;
  }
  assert.ok(pasted.length > 1024);
  await session.page.evaluate((text) => window.quorvaneTerminal.paste(text), pasted);
  await session.waitForRow(texts.credits);
  await session.press('Enter');
  assert.equal(await session.waitForEnd(), 'The exit code is 0.');

  const shown = await session.page.evaluate(() => window.shownText);
  const firstX = [...shown.matchAll(/Enter first 'x' (\d+)/g)].map((match) => Number(match[1]));
  assert.deepEqual(
    firstX,
    Array.from({ length: cycles }, (_, index) => index + 1),
  );
  const equations = [...shown.matchAll(/y = 2\.00x {1,2}([-+]) ?(\d+\.\d{3})/g)].length;
  assert.equal(equations, cycles);
  assert.deepEqual(session.errors, []);
});
