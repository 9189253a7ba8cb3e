// The page's figures in headless Chromium: the sizes of the site's files,
// plain and gzipped; from opening the page to the banner on the screen and
// from a key press to its echo (medians of 20); the page's memory after one
// cycle and after 1,000 cycles typed through the tests' driver, and after
// one and after 200 runs ended and started again (with the renderer
// processes' resident memory, read from /proc).
//
//   NODE_PATH=build-web/npm/node_modules node bench/web/page_measurements.cjs [build-web/site]
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { launchBrowser, serveFolder, PageSession, rowStartingWith } = require('../../tests/web/page_session.cjs');
const { texts, asked } = require('../../tests/web/dialogue_texts.cjs');
const { memoryOf, measuring, typeCycles, restartRuns } = require('../../tests/web/page_memory.cjs');

const site = path.resolve(process.argv[2] || path.join(__dirname, '../../build-web/site'));
const runs = 20;

function median(values) {
  const sorted = values.slice().sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function kilobytes(bytes) {
  return `${(bytes / 1024).toFixed(1)} KB`;
}

function reportSizes() {
  let total = 0;
  let totalGzipped = 0;
  console.log('file                 plain        gzipped');
  for (const name of fs.readdirSync(site).sort()) {
    const content = fs.readFileSync(path.join(site, name));
    const gzipped = zlib.gzipSync(content, { level: 9 }).length;
    total += content.length;
    totalGzipped += gzipped;
    console.log(`${name.padEnd(20)} ${kilobytes(content.length).padStart(10)} ${kilobytes(gzipped).padStart(12)}`);
  }
  console.log(
    `${'the whole site'.padEnd(20)} ${kilobytes(total).padStart(10)} ${kilobytes(totalGzipped).padStart(12)}`,
  );
}

// A fresh browser context each time: nothing of the site is cached.
async function openToBanner(browser, url) {
  const context = await browser.newContext();
  const page = await context.newPage();
  const started = Date.now();
  await page.goto(url);
  await rowStartingWith(page, asked(texts.formQuestion), { polling: 1 });
  const took = Date.now() - started;
  await context.close();
  return took;
}

// From the key's keydown in the page to the echo parsed into the
// terminal's screen, timed inside the page.
async function keyToEcho(session) {
  await session.page.evaluate(() => {
    window.keyTimes = [];
    document.addEventListener(
      'keydown',
      () => {
        window.keyDown = performance.now();
      },
      true,
    );
    window.quorvaneTerminal.onWriteParsed(() => {
      if (window.keyDown !== undefined) {
        window.keyTimes.push(performance.now() - window.keyDown);
        window.keyDown = undefined;
      }
    });
  });
  for (let key = 0; key < runs; key++) {
    await session.type(String(key % 10));
    await session.page.waitForFunction((count) => window.keyTimes.length >= count, key + 1, { polling: 1 });
  }
  const times = await session.page.evaluate(() => window.keyTimes);
  for (let key = 0; key < runs; key++) await session.press('Backspace');
  return times;
}

// The resident memory of this browser's renderer processes, as the kernel
// counts it.
async function rendererMemory(browser) {
  const cdp = await browser.newBrowserCDPSession();
  const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
  let total = 0;
  for (const process of processInfo.filter((one) => one.type === 'renderer')) {
    try {
      const status = fs.readFileSync(`/proc/${process.id}/status`, 'utf8');
      total += Number(/VmRSS:\s+(\d+)/.exec(status)[1]) * 1024;
    } catch (gone) {
      // a renderer that ended meanwhile
    }
  }
  await cdp.detach();
  return total;
}

function describe(label, figures, renderers) {
  console.log(
    `${label}: JS heap ${kilobytes(figures.jsHeapUsed)} used of ${kilobytes(figures.jsHeapTotal)}, ` +
      `${figures.elements} elements in the document, ${figures.nodes} DOM nodes alive or not yet collected, ` +
      `${figures.listeners} listeners, renderers ${(renderers / 1048576).toFixed(0)} MB resident`,
  );
}

(async () => {
  reportSizes();
  const server = await serveFolder(site);
  const browser = await launchBrowser();
  try {
    const openings = [];
    for (let run = 0; run < runs; run++) openings.push(await openToBanner(browser, server.url));
    console.log(`open to banner: median ${median(openings)} ms (${Math.min(...openings)} to ${Math.max(...openings)})`);

    const session = await PageSession.open(browser, server.url);
    await session.waitForRow(asked(texts.formQuestion));
    await session.resize(80, 24);
    const echoes = await keyToEcho(session);
    console.log(
      `key to echo: median ${median(echoes).toFixed(2)} ms ` +
        `(${Math.min(...echoes).toFixed(2)} to ${Math.max(...echoes).toFixed(2)})`,
    );

    const cdp = await measuring(session);
    await typeCycles(session, 1);
    describe('after 1 cycle', await memoryOf(session, cdp), await rendererMemory(browser));
    const started = Date.now();
    await typeCycles(session, 999);
    describe('after 1,000 cycles', await memoryOf(session, cdp), await rendererMemory(browser));
    console.log(`999 cycles typed in ${((Date.now() - started) / 1000).toFixed(1)} s`);
    await session.close();

    const restarted = await PageSession.open(browser, server.url);
    await restarted.waitForRow(asked(texts.formQuestion));
    const restartCdp = await measuring(restarted);
    await restartRuns(restarted, 1);
    describe('after 1 restart', await memoryOf(restarted, restartCdp), await rendererMemory(browser));
    // The renderer's memory grows over the first tens of runs as the engine
    // warms up, then stays: the figure at 50 shows where it levels off.
    await restartRuns(restarted, 49);
    describe('after 50 restarts', await memoryOf(restarted, restartCdp), await rendererMemory(browser));
    await restartRuns(restarted, 150);
    describe('after 200 restarts', await memoryOf(restarted, restartCdp), await rendererMemory(browser));
  } finally {
    await browser.close();
    server.close();
  }
})();
