// The page opened from a folder (file://), with no server and no network:
// the page in one file runs every road as the served site does, key for
// key and row for row; the site's own files from a folder, or a browser
// that runs no scripts or no WebAssembly, show words instead of a blank
// terminal.
'use strict';

const { after, before, test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { launchBrowser, serveFolder, PageSession, trimmed } = require('./page_session.cjs');
const { texts, asked, banner } = require('./dialogue_texts.cjs');

const build = path.join(__dirname, '../../build-web');
const site = process.env.QUORVANE_SITE || path.join(build, 'site');
const singleFile = process.env.QUORVANE_SINGLE_FILE || path.join(build, 'quorvane.html');

let browser;
let server;
let folder;
before(async () => {
  browser = await launchBrowser();
  server = await serveFolder(site);
  // The one file alone in a folder of its own, as a teacher hands it out.
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvane-folder-'));
  fs.copyFileSync(singleFile, path.join(folder, 'quorvane.html'));
});
after(async () => {
  await browser.close();
  server.close();
  fs.rmSync(folder, { recursive: true, force: true });
});

// A page of a context of its own with no network: every request that is
// not for a file, a data: or a blob: URL is noted, and refused.
async function openedFromFolder(t, url, options = {}) {
  const context = await browser.newContext({ offline: true, viewport: { width: 1400, height: 800 }, ...options });
  t.after(() => context.close());
  const elsewhere = [];
  await context.route(/^(?!file:|data:|blob:)/, (route) => {
    elsewhere.push(route.request().url());
    return route.abort();
  });
  const session = await PageSession.openIn(context, url);
  session.elsewhere = () => elsewhere.concat(session.requested.filter((asked) => !/^(file|data|blob):/.test(asked)));
  return session;
}

async function served(t) {
  const session = await PageSession.open(browser, server.url);
  t.after(() => session.close());
  return session;
}

// Types the answers into both pages, one line at a time, each time waiting
// for the served page to show the row that follows, and the file's page to
// show the same screen.
async function sameRun(pages, lines) {
  const [site, file] = pages;
  for (const { typed, next } of lines) {
    for (const session of pages) {
      await session.type(typed);
      await session.press('Enter');
    }
    const shown = trimmed(await site.waitForRow(next));
    assert.deepEqual(await file.settledScreen(shown), shown);
  }
}

function answers(...pairs) {
  const lines = [];
  for (let at = 0; at < pairs.length; at += 2) lines.push({ typed: pairs[at], next: pairs[at + 1] });
  return lines;
}

const points = (x1, y1, x2, y2) =>
  answers(x1, "Enter first 'y'", y1, "Enter second 'x'", x2, "Enter second 'y'", y2, asked(texts.tryAgain));
const roads = [
  {
    road: 'slope-intercept',
    keys: [...answers('y', "Enter first 'x'"), ...points('1', '5', '3', '9')],
    equation: 'y = 2.00x  + 3.000',
  },
  {
    road: 'point-slope',
    keys: [...answers('p', asked(texts.slopeQuestion), 'n', "Enter first 'x'"), ...points('-2', '1.5', '4', '-3')],
    equation: ' y - 1.50 = -0.7500 ( x - -2.00 )',
  },
  {
    road: 'point-slope with the walkthrough',
    keys: [...answers('p', asked(texts.slopeQuestion), 'y', "Enter first 'x'"), ...points('1', '5', '3', '9')],
    equation: ' y -5.00 = 2.0000 ( x - 1.00 )',
  },
];

test('the page in one file, from a folder with no network: each road, the end, "Start again" and a stop', async (t) => {
  const fileUrl = pathToFileURL(path.join(folder, 'quorvane.html')).href;
  const file = await openedFromFolder(t, fileUrl);
  const site = await served(t);
  const pages = [site, file];
  await Promise.all(pages.map((session) => session.waitForRow(asked(texts.formQuestion))));
  await Promise.all(pages.map((session) => session.resize(80, 30)));

  for (const [index, { road, keys, equation }] of roads.entries()) {
    await sameRun(pages, keys);
    assert.ok((await file.screen()).includes(equation), road);
    if (index < roads.length - 1) await sameRun(pages, answers('y', asked(texts.formQuestion)));
  }
  await sameRun(pages, answers('n', texts.credits));
  for (const session of pages) await session.press('Enter');
  assert.equal(await file.waitForEnd(), 'The exit code is 0.');

  // Again from the start, then a number that is not one: the report, with
  // the same code locations as the served page's, since it is the same
  // module, and the end under the terminal.
  for (const session of pages) {
    await session.waitForEnd();
    await session.page.click('#restart');
    await session.waitForRow(asked(texts.formQuestion));
  }
  assert.deepEqual(trimmed(await file.screen()), [...banner, asked(texts.formQuestion)]);
  await sameRun(pages, answers('y', "Enter first 'x'"));
  for (const session of pages) {
    await session.type('1.5e');
    await session.press('Enter');
  }
  assert.equal(await file.waitForEnd(), 'The exit code is 106.');
  assert.equal(await site.waitForEnd(), 'The exit code is 106.');
  const report = trimmed(await file.screen());
  assert.match(report.join('\n'), /Enter first 'x' 1\.5e\nRuntime error 106 at \$[0-9A-F]{8}\n/);
  assert.deepEqual(report, trimmed(await site.screen()));

  assert.deepEqual(file.elsewhere(), []);
  assert.deepEqual(
    file.requested.filter((url) => url.startsWith('file:')),
    [fileUrl],
  );
  assert.deepEqual(file.errors, []);
  assert.equal(await file.page.evaluate(() => document.getElementById('load-trouble').hidden), true);
});

async function troubleShown(session) {
  await session.page.waitForSelector('#load-trouble:not([hidden])', { timeout: 10000 });
  return session.page.evaluate(() => document.getElementById('load-trouble').textContent);
}

test("the site's own files from a folder say so, and what to do, instead of a blank terminal", async (t) => {
  const session = await openedFromFolder(t, pathToFileURL(path.join(site, 'index.html')).href);
  const words = await troubleShown(session);
  assert.match(words, /opened from a folder/);
  assert.match(words, /quorvane\.html/);
  assert.match(words, /web server/);
  assert.equal(
    await session.page.evaluate(() => document.getElementById('load-trouble').getAttribute('role')),
    'alert',
  );
  assert.deepEqual(session.elsewhere(), []);
});

test('a browser that runs no scripts for the page says so', async (t) => {
  const session = await openedFromFolder(t, pathToFileURL(path.join(folder, 'quorvane.html')).href, {
    javaScriptEnabled: false,
  });
  // innerText holds only what is rendered.
  const shown = await session.page.evaluate(() => document.body.innerText);
  assert.match(shown, /The program cannot start: this browser runs no scripts for this page/);
});

test('a browser without WebAssembly, and a policy that forbids compiling it, each say so', async (t) => {
  // As in a browser's locked-down mode, which takes WebAssembly away.
  const withoutWasm = await browser.newContext();
  t.after(() => withoutWasm.close());
  await withoutWasm.addInitScript(() => {
    delete globalThis.WebAssembly;
  });
  const bare = await PageSession.openIn(withoutWasm, server.url);
  assert.match(await troubleShown(bare), /runs no WebAssembly/);

  // The site served with a policy that lets its scripts run but not compile
  // WebAssembly, as a locked-down host may.
  const context = await browser.newContext();
  t.after(() => context.close());
  await context.route(`${server.url}`, async (route) => {
    const response = await route.fetch();
    route.fulfill({ response, headers: { ...response.headers(), 'content-security-policy': "script-src 'self'" } });
  });
  const policed = await PageSession.openIn(context, server.url);
  assert.match(await troubleShown(policed), /refuses to run its WebAssembly/);
});
