// The page in headless Chromium, driven as a person drives it: keys typed
// on the keyboard, the terminal's visible rows read back.
'use strict';

const { execFileSync } = require('node:child_process');
const path = require('node:path');
const { before, after } = require('node:test');
const { chromium } = require('playwright-core');
const { serveFolder } = require('./static_server.cjs');
const { texts, asked } = require('./dialogue_texts.cjs');

const patience_milliseconds = 10000;

// Debian's chromium, wherever PATH finds it; no browser is downloaded.
function chromiumPath() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch (notFound) {
      // the next name
    }
  }
  throw new Error('no chromium on PATH');
}

function launchBrowser() {
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args: ['--no-sandbox'] });
}

// The rows a screen shows, without the empty rows under the last text.
function trimmed(rows) {
  const kept = rows.slice();
  while (kept.length > 0 && kept[kept.length - 1] === '') kept.pop();
  return kept;
}

class PageSession {
  constructor(page) {
    this.page = page;
  }

  // Opens the site in a fresh page of the browser; the viewport decides the
  // terminal's size, which the tests may then set themselves.
  static open(browser, siteUrl, viewport = { width: 1400, height: 800 }) {
    return PageSession.openIn(browser, siteUrl, { viewport });
  }

  // The same in a page of the browser or context given, with the options
  // of a new page (offline, a device, scripts off).
  static async openIn(browserOrContext, siteUrl, options) {
    const page = await browserOrContext.newPage(options);
    const errors = [];
    const requested = [];
    page.on('pageerror', (error) => errors.push(error));
    page.on('request', (request) => requested.push(request.url()));
    await page.goto(siteUrl);
    const session = new PageSession(page);
    session.errors = errors;
    session.requested = requested;
    return session;
  }

  async close() {
    await this.page.close();
  }

  screen() {
    return this.page.evaluate(() => {
      const terminal = window.quorvaneTerminal;
      const buffer = terminal.buffer.active;
      const rows = [];
      for (let row = 0; row < terminal.rows; row++) {
        rows.push(
          buffer
            .getLine(buffer.baseY + row)
            .translateToString(true)
            .replace(/ +$/, ''),
        );
      }
      return rows;
    });
  }

  cursor() {
    return this.page.evaluate(() => {
      const buffer = window.quorvaneTerminal.buffer.active;
      return { column: buffer.cursorX + 1, row: buffer.cursorY + 1 };
    });
  }

  size() {
    return this.page.evaluate(() => ({ columns: window.quorvaneTerminal.cols, rows: window.quorvaneTerminal.rows }));
  }

  // The widget takes the new size as a window resize; the program follows.
  resize(columns, rows) {
    return this.page.evaluate(([c, r]) => window.quorvaneTerminal.resize(c, r), [columns, rows]);
  }

  // Waits until some row of the screen is the text; gives the last screen
  // seen and whether it came.
  async waitForRow(text) {
    const deadline = Date.now() + patience_milliseconds;
    for (;;) {
      const rows = await this.screen();
      if (rows.includes(text)) return rows;
      if (Date.now() > deadline) throw new Error(`no row "${text}" on the screen:\n${rows.join('\n')}`);
      await this.page.waitForTimeout(5);
    }
  }

  // Waits until the screen shows exactly the rows, and gives what it showed
  // last, so that a mismatch compares the whole screen.
  async settledScreen(expected) {
    const deadline = Date.now() + patience_milliseconds;
    for (;;) {
      const rows = trimmed(await this.screen());
      if (JSON.stringify(rows) === JSON.stringify(expected) || Date.now() > deadline) return rows;
      await this.page.waitForTimeout(5);
    }
  }

  // Typed as a person types: one key at a time, with a short pause between.
  type(text) {
    return this.page.keyboard.type(text, { delay: 2 });
  }

  press(key) {
    return this.page.keyboard.press(key);
  }

  // Types the text and Enter, then waits for the row that comes next.
  async answer(text, nextRow) {
    await this.type(text);
    await this.press('Enter');
    return this.waitForRow(nextRow);
  }

  // The terminal's whole text as the program wrote it: rows the widget
  // wrapped joined again, so that a window of any width reads the same.
  text() {
    return this.page.evaluate(() => {
      const buffer = window.quorvaneTerminal.buffer.active;
      let text = '';
      // The program wraps a line itself: a row written to its last column
      // goes on in the next.
      const columns = window.quorvaneTerminal.cols;
      let full = false;
      for (let row = 0; row < buffer.length; row++) {
        const line = buffer.getLine(row);
        text += (row > 0 && !line.isWrapped && !full ? '\n' : '') + line.translateToString(true);
        full = line.getCell(columns - 1) !== undefined && line.getCell(columns - 1).getChars() !== '';
      }
      return text;
    });
  }

  async waitForText(wanted) {
    const deadline = Date.now() + patience_milliseconds;
    for (;;) {
      const text = await this.text();
      if (text.includes(wanted)) return text;
      if (Date.now() > deadline) throw new Error(`no "${wanted}" in the terminal:\n${text}`);
      await this.page.waitForTimeout(5);
    }
  }

  // The end shown under the terminal, or null while the program runs.
  endMessage() {
    return this.page.evaluate(() => {
      const message = document.getElementById('end-message').textContent;
      return message === '' ? null : message;
    });
  }

  async waitForEnd() {
    // "Start again" stands there all along; the end is its message.
    await this.page.waitForFunction(() => document.getElementById('end-message').textContent !== '', null, {
      timeout: patience_milliseconds,
    });
    return this.endMessage();
  }
}

// The built site (or the folder QUORVANE_SITE names) served and one browser,
// for all the tests of a file. openedPage gives a fresh page whose program
// asks the form question in a terminal of the size given (the widget's
// resize, which the program takes as a window resize).
function siteInBrowser() {
  const site = process.env.QUORVANE_SITE || path.join(__dirname, '../../build-web/site');
  let server;
  let browser;
  before(async () => {
    server = await serveFolder(site);
    browser = await launchBrowser();
  });
  after(async () => {
    await browser.close();
    server.close();
  });
  async function openedPage(t, columns = 80, rows = 24, viewport = undefined) {
    const session = await PageSession.open(browser, server.url, viewport);
    t.after(() => session.close());
    await session.waitForRow(asked(texts.formQuestion));
    await session.resize(columns, rows);
    return session;
  }
  // A fresh page in a browser context of its own, set up as a device is
  // (viewport, scale, touch, colour scheme, permissions), at the form
  // question in a terminal of the size the window gives.
  async function openedOn(t, contextOptions) {
    const context = await browser.newContext(contextOptions);
    t.after(() => context.close());
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error));
    await page.goto(server.url);
    const session = new PageSession(page);
    session.errors = errors;
    await session.waitForText(asked(texts.formQuestion));
    return session;
  }
  return { openedPage, openedOn, siteUrl: () => server.url };
}

// The picture's own page (line_picture_fixture.html, from the source tree)
// in one browser for all the tests of a file, handed to opened(page) once
// its modules have run.
function pictureAlone(opened) {
  let server;
  let browser;
  before(async () => {
    server = await serveFolder(path.join(__dirname, '..', '..'));
    browser = await launchBrowser();
    const page = await browser.newPage();
    await page.goto(`${server.url}tests/web/line_picture_fixture.html`);
    await page.waitForFunction(() => window.picture !== undefined && window.lineSound !== undefined);
    opened(page);
  });
  after(async () => {
    if (browser) await browser.close();
    if (server) server.close();
  });
}

// Waits until the page's service worker is active and in charge of the
// site, so that a visit after it can open offline; gives the names of the
// caches it keeps.
async function workerInCharge(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    const active = registration.active;
    if (active.state !== 'activated') {
      await new Promise((resolve) =>
        active.addEventListener('statechange', () => {
          if (active.state === 'activated') resolve();
        }),
      );
    }
    return caches.keys();
  });
}

// Waits until a row of the page's terminal starts with the text, in as
// many milliseconds as the options allow; the page keeps the moment it saw
// it, against its own time origin, in window.quorvaneRowSeenAt, for the
// start-up measurements.
async function rowStartingWith(page, text, options = {}) {
  await page.waitForFunction(
    (wanted) => {
      const terminal = window.quorvaneTerminal;
      const buffer = terminal && terminal.buffer.active;
      for (let row = 0; buffer && row < terminal.rows; row++) {
        if (
          buffer
            .getLine(buffer.baseY + row)
            .translateToString(true)
            .startsWith(wanted)
        ) {
          window.quorvaneRowSeenAt = performance.now();
          return true;
        }
      }
      return false;
    },
    text,
    options,
  );
}

module.exports = {
  chromiumPath,
  launchBrowser,
  serveFolder,
  PageSession,
  pictureAlone,
  rowStartingWith,
  siteInBrowser,
  trimmed,
  workerInCharge,
};
