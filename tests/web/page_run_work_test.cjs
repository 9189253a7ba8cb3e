// What the page keeps and says of a run, in headless Chromium: a line that
// held more than the number read is told under the terminal; the lines
// found stay in a list through the program's screen clears, in its
// printout (a PDF made by the browser, turned into a picture) and after the
// end, until "Start again", which asks first in the middle of a run.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { siteInBrowser } = require('./page_session.cjs');
const { texts, asked } = require('./dialogue_texts.cjs');

const { openedOn } = siteInBrowser();
const desk = { viewport: { width: 1366, height: 768 } };
const printouts = process.env.QUORVANE_SCREENSHOTS || path.join(__dirname, '../../build-web/screenshots');

async function typeLines(session, lines) {
  for (const line of lines) {
    await session.type(line);
    await session.press('Enter');
  }
}

const notes = (page) => page.evaluate(() => document.getElementById('run-notes').innerText.trim());
const listed = (page) => page.$$eval('#run-work-list li', (items) => items.map((item) => item.textContent));

test('1 000, 3 1/2 and 1⇥5 each get the sentence of what was read; a number with blanks around it gets none', async (t) => {
  const session = await openedOn(t, desk);
  await typeLines(session, ['y']);
  const cases = [
    ['1 000', "Enter first 'y'", 'Only 1 was read from 1 000: the program takes a number up to the first space.'],
    ['3 1/2', "Enter second 'x'", 'Only 3 was read from 3 1/2: the program takes a number up to the first space.'],
    // The Tab shown as the key's sign, and named for a screen reader.
    ['1\t5', "Enter second 'y'", 'Only 1 was read from 1⇥ Tab 5: the program takes a number up to the first Tab.'],
  ];
  for (const [line, next, sentence] of cases) {
    await session.type(line);
    await session.press('Enter');
    await session.waitForText(next);
    await session.page
      .waitForFunction((wanted) => document.getElementById('run-notes').textContent === wanted, sentence)
      .catch(async () => assert.equal(await session.page.textContent('#run-notes'), sentence, line));
  }
  await typeLines(session, ['  9  ']);
  await session.waitForText(asked(texts.tryAgain));
  assert.match(
    await session.page.textContent('#run-notes'),
    /from 1⇥ Tab 5/,
    'blanks around a number are nothing left out',
  );
  // The program read 1, 3, 1 and 9, exactly as the sentences say.
  assert.deepEqual(await listed(session.page), ['x = 1.00   through (1, 3) and (1, 9)']);
  const region = await session.page.getAttribute('#run-notes', 'role');
  assert.equal(region, 'status', 'a screen reader hears the sentences');
});

test('Y 1 5 3 9, y, P 0 0 2 2, n: both lines in the list, in the printout, and after Enter until "Start again"', async (t) => {
  const session = await openedOn(t, desk);
  await typeLines(session, ['Y', '1', '5', '3', '9', 'y', 'P', 'n', '0', '0', '2', '2']);
  await session.waitForText(asked(texts.tryAgain));
  await typeLines(session, ['n']);
  await session.waitForText(texts.credits);
  const lines = [
    'y = 2.00x  + 3.000   through (1, 5) and (3, 9)',
    'y - 0.00 = 1.0000 ( x - 0.00 )   through (0, 0) and (2, 2)',
  ];
  assert.deepEqual(await listed(session.page), lines);
  await session.page.waitForFunction(() =>
    /waits for you to press Enter/.test(document.getElementById('run-notes').textContent),
  );
  assert.ok(await session.page.isVisible('#line-picture svg'), 'the last picture stays through the screen clear');

  // The printout, as the browser makes it, then as a picture.
  await session.page.emulateMedia({ media: 'print' });
  const pdf = await session.page.pdf({ format: 'A4' });
  await session.page.emulateMedia({ media: 'screen' });
  fs.mkdirSync(printouts, { recursive: true });
  const pdfPath = path.join(printouts, 'printout-after-n.pdf');
  fs.writeFileSync(pdfPath, pdf);
  execFileSync('pdftoppm', ['-png', '-r', '60', '-singlefile', pdfPath, path.join(printouts, 'printout-after-n')]);
  assert.ok(fs.statSync(path.join(printouts, 'printout-after-n.png')).size > 1000, 'the printout as a picture');
  const printed = execFileSync('pdftotext', ['-layout', pdfPath, '-'], { encoding: 'utf8' });
  for (const line of [
    'y = 2.00x + 3.000',
    'through (1, 5) and (3, 9)',
    'y - 0.00 = 1.0000 ( x - 0.00 )',
    'through (0, 0) and (2, 2)',
  ]) {
    assert.ok(printed.replace(/ +/g, ' ').includes(line), `the printout has "${line}":\n${printed}`);
  }

  // The emulated print hid the terminal and took its focus; a class clicks back into it.
  await session.page.click('#terminal');
  await session.press('Enter');
  assert.equal(await session.waitForEnd(), 'The exit code is 0.');
  assert.deepEqual(await listed(session.page), lines, 'the end keeps the list');
  assert.equal(await notes(session.page), '');
  await session.page.click('#restart');
  await session.waitForText(asked(texts.formQuestion));
  assert.deepEqual(await listed(session.page), [], '"Start again" clears it');
  assert.ok(!(await session.page.isVisible('#line-picture svg')));
});

test('"Start again" in the middle of a run asks first: Keep going and Esc keep the run, Yes starts afresh', async (t) => {
  const session = await openedOn(t, desk);
  await typeLines(session, ['y', '1', '5', '3', '9', 'y', 'y', '4']);
  await session.waitForText("Enter first 'y'");
  const dialogOpen = () => session.page.evaluate(() => document.getElementById('restart-confirm').open);
  await session.page.click('#restart');
  assert.ok(await dialogOpen());
  assert.equal(await session.page.evaluate(() => document.activeElement.dataset.choice), 'keep');
  await session.press('Escape');
  assert.ok(!(await dialogOpen()));
  await session.page.click('#restart');
  await session.page.click('#restart-confirm [data-choice="keep"]');
  assert.ok(!(await dialogOpen()));
  // The run goes on where it was, its list kept.
  await typeLines(session, ['6', '8', '10']);
  await session.waitForText(asked(texts.tryAgain));
  assert.equal((await listed(session.page)).length, 2);

  await session.page.click('#restart');
  await session.page.click('#restart-confirm [data-choice="restart"]');
  await session.page.waitForFunction(() => document.querySelectorAll('#run-work-list li').length === 0);
  const rows = await session.waitForRow(asked(texts.formQuestion));
  assert.equal(rows.filter((row) => row.startsWith('Enter')).length, 0, 'a cleared terminal');
  await session.answer('y', "Enter first 'x'");
  assert.equal(await session.endMessage(), null);
  assert.deepEqual(session.errors, []);
});
