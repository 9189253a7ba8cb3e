// The page as a lesson uses it: a link to an example that types the
// example again in a fresh browser, hostile links that type nothing or only
// text, the page framed in a lesson's page of another origin, and the page
// over a plain HTTP address.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const http = require('node:http');
const path = require('node:path');
const { chromiumPath, launchBrowser, serveFolder, PageSession, trimmed } = require('./page_session.cjs');
const { texts, asked, banner } = require('./dialogue_texts.cjs');

const site = process.env.QUORVANE_SITE || path.join(__dirname, '../../build-web/site');
const singleFile = process.env.QUORVANE_SINGLE_FILE || path.join(__dirname, '../../build-web/quorvane.html');

let server;
let singleFileServer;
let browser;
before(async () => {
  server = await serveFolder(site);
  singleFileServer = await serveFolder(path.dirname(singleFile));
  browser = await launchBrowser();
});
after(async () => {
  await browser.close();
  server.close();
  singleFileServer.close();
});

// A page in a browser context of its own, as a fresh browser opens it, or
// in the context given.
async function freshPage(t, address, contextOptions = {}, context = null) {
  if (!context) {
    context = await browser.newContext({ viewport: { width: 1400, height: 800 }, ...contextOptions });
    t.after(() => context.close());
  }
  const page = await context.newPage();
  t.after(() => page.close());
  const session = new PageSession(page);
  session.errors = [];
  session.dialogs = [];
  page.on('pageerror', (error) => session.errors.push(error));
  page.on('dialog', (dialog) => {
    session.dialogs.push(dialog.message());
    dialog.dismiss();
  });
  await page.goto(address);
  return session;
}

function pictureOf(session) {
  return session.page.evaluate(() => document.getElementById('line-picture').innerHTML);
}

const cycleY1539 = [
  ...banner,
  texts.formQuestion + 'Y',
  "Enter first 'x' 1",
  "Enter first 'y' 5",
  "Enter second 'x' 3",
  "Enter second 'y' 9",
  '',
  'y = 2.00x  + 3.000',
  '',
  '',
  asked(texts.tryAgain),
];

test('a link to Y 1 5 3 9 gives a fresh browser the same rows and picture as typing them', async (t) => {
  const typed = await freshPage(t, server.url, { permissions: ['clipboard-read', 'clipboard-write'] });
  await typed.waitForRow(asked(texts.formQuestion));
  const linkButton = typed.page.getByRole('button', { name: 'Link to this example' });
  await linkButton.click();
  await typed.page.getByText('Answer a question first').waitFor();
  await typed.page.locator('#terminal').click();
  await typed.answer('Y', "Enter first 'x'");
  // Slips mended: the link holds each answer as the program read it. Away
  // from the end Backspace erases nothing; typing there writes over.
  for (const key of ['1', 'ArrowLeft', 'Backspace', 'End']) await typed.press(key);
  await typed.answer('', "Enter first 'y'");
  await typed.type('7');
  await typed.press('Backspace');
  await typed.answer('5', "Enter second 'x'");
  for (const key of ['8', '4', 'Home', '3', 'ArrowRight', 'Backspace']) await typed.press(key);
  await typed.answer('', "Enter second 'y'");
  await typed.answer('9', asked(texts.tryAgain));
  const typedRows = await typed.settledScreen(cycleY1539);
  assert.deepEqual(typedRows, cycleY1539);
  const typedPicture = await pictureOf(typed);
  assert.match(typedPicture, /<svg/);

  await linkButton.click();
  await typed.page.getByText('The link is copied').waitFor();
  const link = await typed.page.evaluate(() => navigator.clipboard.readText());
  assert.equal(link, `${server.url}#answers=Y,1,5,3,9`);

  const opened = await freshPage(t, link);
  assert.deepEqual(await opened.settledScreen(cycleY1539), typedRows);
  assert.equal(await pictureOf(opened), typedPicture);
  assert.deepEqual(opened.errors, []);

  // Another example's link opened in the same tab changes only the
  // fragment: it is typed into a fresh run all the same.
  const reloaded = opened.page.waitForEvent('load');
  await opened.page.goto(`${server.url}#answers=Y,0,1,2,5`);
  await reloaded;
  await opened.waitForRow('y = 2.00x  + 1.000');
});

test('a hostile link types nothing, or only text the program reads and refuses as typed', async (t) => {
  const untouched = [...banner, asked(texts.formQuestion)];
  const refusedLinks = [
    ['NUL', '#answers=Y,1%00,5'],
    ['10,000 characters', '#answers=' + '9'.repeat(10000)],
    ['escape sequences', '#answers=%1B%5B2J%1B%5D0%3Btaken%07,1'],
    ['a line end inside an answer', '#answers=Y%0D1'],
    ['cut percent-encoding', '#answers=Y,%E2%88'],
    ['no percent-encoding', '#answers=Y,%ZZ'],
    ['300 answers', '#answers=' + Array(300).fill('y').join(',')],
  ];
  const context = await browser.newContext({ viewport: { width: 1400, height: 800 } });
  t.after(() => context.close());
  for (const [what, fragment] of refusedLinks) {
    await t.test(what, async (t) => {
      const session = await freshPage(t, server.url + fragment, {}, context);
      await session.page.getByText('The link\u2019s answers were not typed').waitFor();
      await session.waitForRow(asked(texts.formQuestion));
      await session.page.waitForTimeout(200);
      assert.deepEqual(trimmed(await session.screen()), untouched);
      assert.deepEqual([session.errors, session.dialogs], [[], []]);
    });
  }

  await t.test('markup and a letter the form question does not take', async (t) => {
    const markup = '<b>y</b>';
    const session = await freshPage(t, `${server.url}#answers=${encodeURIComponent(markup)}`, {}, context);
    const expected = [...banner, texts.formQuestion + markup, '', asked(texts.tryAgain)];
    assert.deepEqual(await session.settledScreen(expected), expected);
    assert.equal(await session.page.locator('b').count(), 0);
    assert.deepEqual([session.errors, session.dialogs], [[], []]);
  });

  await t.test('a run with a control key in an answer gives no link that would be refused', async (t) => {
    const session = await freshPage(t, server.url, {}, context);
    await session.waitForRow(asked(texts.formQuestion));
    await session.page.locator('#terminal').click();
    await session.press('x');
    await session.press('Control+a');
    await session.answer('', asked(texts.tryAgain));
    await session.page.getByRole('button', { name: 'Link to this example' }).click();
    await session.page
      .getByText('This run gives no link to an example, since it holds characters that no key types')
      .waitFor();
  });

  await t.test("the page's own fragments are no example", async (t) => {
    const session = await freshPage(t, `${server.url}#help`, {}, context);
    await session.waitForRow(asked(texts.formQuestion));
    assert.equal(await session.page.locator('#example-link-said').textContent(), '');
  });
});

// A lesson's page on another origin with the page in a frame, and a field
// of its own that records each key it gets.
function lessonPage(framed) {
  const html = `<!DOCTYPE html><html lang="en"><title>A lesson</title>
<h1>Lines</h1><p><label>Notes <input id="notes"></label></p>
<iframe src="${framed}" title="quorvane" width="1000" height="600"></iframe>
<script>window.keysHere = []; document.addEventListener('keydown', (e) => keysHere.push(e.key));</script>`;
  const host = http.createServer((request, response) => {
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end(html);
  });
  return new Promise((resolve) =>
    host.listen(0, 'localhost', () =>
      resolve({
        url: `http://localhost:${host.address().port}/`,
        close: () => {
          host.close();
          host.closeAllConnections();
        },
      }),
    ),
  );
}

async function frameShowing(page, row) {
  const frame = page.frames().find((each) => each !== page.mainFrame());
  await frame.waitForFunction(
    (wanted) => {
      const terminal = window.quorvaneTerminal;
      if (!terminal) return false;
      // A narrow frame wraps the rows.
      const buffer = terminal.buffer.active;
      let shown = '';
      for (let line = 0; line < terminal.rows; line++)
        shown += buffer.getLine(buffer.baseY + line).translateToString(true);
      return shown.includes(wanted);
    },
    row,
    { timeout: 10000 },
  );
  return frame;
}

test('framed in a lesson of another origin, the page takes the focus only when the student goes into it', async (t) => {
  const pages = [
    ['the site', () => server.url],
    ['the page in one file', () => singleFileServer.url + path.basename(singleFile)],
  ];
  for (const [what, address] of pages) {
    await t.test(what, async (t) => {
      const lesson = await lessonPage(address());
      t.after(() => lesson.close());
      const session = await freshPage(t, lesson.url);
      const frame = await frameShowing(session.page, asked(texts.formQuestion));
      // The program's start is over; the lesson's first key is the lesson's.
      await session.page.waitForTimeout(300);
      assert.equal(await session.page.evaluate(() => document.activeElement.localName), 'body');
      await session.page.keyboard.type('Y');
      assert.deepEqual(await session.page.evaluate(() => window.keysHere), ['Y']);
      const row = () =>
        frame.evaluate(() => {
          const buffer = window.quorvaneTerminal.buffer.active;
          return buffer.getLine(buffer.baseY + buffer.cursorY).translateToString(true);
        });
      assert.ok(texts.formQuestion.endsWith(await row()));

      // Tabbed into from the lesson's field, the frame has the keys; a click
      // on the terminal puts them there.
      await session.page.locator('#notes').focus();
      await session.page.keyboard.press('Tab');
      await session.page.waitForFunction(() => document.activeElement.localName === 'iframe', null, { timeout: 5000 });
      await frame.locator('#terminal').click();
      await session.page.keyboard.type('Y');
      await session.page.keyboard.press('Enter');
      await frameShowing(session.page, "Enter first 'x'");
      assert.deepEqual(session.errors, []);
    });
  }
});

test('over a plain HTTP address the page says once that an offline copy needs a secure one', async (t) => {
  const school = await chromiumBrowserWith(['--host-resolver-rules=MAP school.test 127.0.0.1']);
  t.after(() => school.close());
  const port = new URL(server.url).port;
  const plain = new PageSession(await school.newPage());
  await plain.page.goto(`http://school.test:${port}/`);
  await plain.waitForRow(asked(texts.formQuestion));
  assert.equal(await plain.page.evaluate(() => window.isSecureContext), false);
  const note = plain.page.locator('#secure-address-note');
  assert.equal(await note.isVisible(), true);
  assert.match(
    await note.textContent(),
    /secure address, beginning with https:\/\/ \(or localhost\).*quorvane\.html, works offline anywhere/,
  );
  assert.equal(await plain.page.locator('[role=alert]:visible, [aria-live]:has(#secure-address-note)').count(), 0);

  const secure = await freshPage(t, server.url);
  await secure.waitForRow(asked(texts.formQuestion));
  assert.equal(await secure.page.locator('#secure-address-note').isVisible(), false);
});

function chromiumBrowserWith(args) {
  const { chromium } = require('playwright-core');
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args: ['--no-sandbox', ...args] });
}
