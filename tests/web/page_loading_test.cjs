// The page on a host that is half-updated, damaged or wrong: the module is
// run only when it is the page's own, and every other case shows its own
// words instead of a blank terminal; a host that finishes its update while
// the page waits gets the program after all; the page in one file with its
// module's text damaged says so; a browser without streamed compiles or a
// base64 decoder of its own, and a host that sends the module as any file,
// still run the program; the digest of the page's own (for plain HTTP,
// where the browser has none) agrees with the browser's; the page in one
// file served over HTTP asks for no service worker.
'use strict';

const { after, before, test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');
const { chromiumPath, launchBrowser, serveFolder, PageSession } = require('./page_session.cjs');
const { texts, asked } = require('./dialogue_texts.cjs');
const { site, programWithVersion, secondBuild } = require('./site_builds.cjs');

const singleFile = process.env.QUORVANE_SINGLE_FILE || path.join(__dirname, '../../build-web/quorvane.html');

let browser;
let scratch;
let second;
before(async () => {
  browser = await launchBrowser();
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvane-loading-'));
  second = secondBuild(path.join(scratch, 'second'));
});
after(async () => {
  await browser.close();
  fs.rmSync(scratch, { recursive: true, force: true });
});

// A copy of a build with its module replaced by `wasm`.
function withModule(name, from, wasm) {
  const folder = path.join(scratch, name);
  fs.cpSync(from, folder, { recursive: true });
  fs.writeFileSync(path.join(folder, 'quorvane.wasm'), wasm);
  return folder;
}

const moduleOf = (folder) => fs.readFileSync(path.join(folder, 'quorvane.wasm'));

// A valid module of another program: it imports one function from "env"
// and calls it from its start.
const otherProgram = Buffer.from([
  0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, 0x01, 0x04, 0x01, 0x60, 0x00, 0x00, 0x02, 0x0c, 0x01, 0x03, 0x65,
  0x6e, 0x76, 0x04, 0x6d, 0x61, 0x72, 0x6b, 0x00, 0x00, 0x08, 0x01, 0x00,
]);

// The module's response cut half-way, its whole length announced.
function cutHalfWay(type) {
  return (wanted, response, content) => {
    if (wanted !== '/quorvane.wasm') return false;
    response.writeHead(200, { 'Content-Type': type, 'Content-Length': content.length });
    response.write(content.subarray(0, content.length >> 1), () => setTimeout(() => response.destroy(), 50));
    return true;
  };
}

// Each page counts the instances it makes of any module: a module that is
// not the page's must never get one.
async function watchedContext(t, options = {}) {
  const context = await browser.newContext(options);
  t.after(() => context.close());
  await context.addInitScript(() => {
    window.instancesMade = 0;
    const instantiate = WebAssembly.instantiate;
    WebAssembly.instantiate = function (...given) {
      window.instancesMade += 1;
      return instantiate.apply(this, given);
    };
  });
  return context;
}

async function wordsShown(page, wanted) {
  const trouble = page.locator('#load-trouble');
  await page
    .waitForFunction(
      (pattern) => {
        const shown = document.getElementById('load-trouble');
        return !shown.hidden && new RegExp(pattern).test(shown.textContent);
      },
      wanted.source,
      { timeout: 15000 },
    )
    .catch(async () => {
      throw new Error(`the words shown are not ${wanted}: "${await trouble.textContent()}"`);
    });
  return trouble.textContent();
}

const updating = /being updated right now\. The page tries once more by itself/;
const updated = /being updated right now\. Wait a minute, then reload the page\./;
const damaged = /is damaged, or it is another program\u2019s\. The page did not run it\./;
const interrupted = /The connection broke while the program was loading\. Check the connection/;

// The host as each case leaves it, and the words the page must end with.
const cases = [
  {
    name: "the host still holds the old module beside the new build's script",
    words: updated,
    first: updating,
    host: () => withModule('new-script', second, moduleOf(site)),
  },
  {
    name: "the host holds the new module beside the old build's script",
    words: updated,
    first: updating,
    host: () => withModule('new-module', site, moduleOf(second)),
  },
  {
    name: "the module's first 8 bytes only (a valid, empty module)",
    words: damaged,
    host: () => withModule('eight-bytes', site, moduleOf(site).subarray(0, 8)),
  },
  {
    name: 'a valid module of another program',
    words: damaged,
    host: () => withModule('other-program', site, otherProgram),
  },
  {
    name: "one byte of the module's data changed",
    words: damaged,
    host: () => withModule('one-byte', site, programWithVersion(moduleOf(site), 'Version Blpha')),
  },
  {
    name: 'the connection cut half-way through the module, streamed',
    words: interrupted,
    host: () => site,
    answer: cutHalfWay('application/wasm'),
  },
  {
    name: 'the connection cut half-way through the module, as application/octet-stream',
    words: interrupted,
    host: () => site,
    answer: cutHalfWay('application/octet-stream'),
  },
  // What the service worker answers a page of a build it has no more.
  {
    name: "the worker's refusal of a build it has no more",
    words: updated,
    first: updating,
    host: () => site,
    answer: (wanted, response) => {
      if (wanted !== '/quorvane.wasm') return false;
      response.writeHead(409, { 'Content-Type': 'text/plain' }).end('another build');
      return true;
    },
  },
];

for (const { name, words, first, host, answer } of cases) {
  test(`${name}: the page says so, and runs nothing`, async (t) => {
    const server = await serveFolder(host(), answer);
    t.after(() => server.close());
    const context = await watchedContext(t);
    const session = await PageSession.openIn(context, server.url);
    if (first) await wordsShown(session.page, first);
    await wordsShown(session.page, words);
    assert.equal(await session.page.evaluate(() => window.instancesMade), 0);
    assert.deepEqual(
      (await session.screen()).filter((row) => row !== ''),
      [],
    );
    assert.equal(
      await session.page.evaluate(() => document.getElementById('load-trouble').getAttribute('role')),
      'alert',
    );
  });
}

// The one file with its module's text changed: not base64 any more, or
// base64 of bytes that no longer inflate.
function oneFileWith(name, change) {
  const folder = path.join(scratch, name);
  fs.mkdirSync(folder);
  const page = fs.readFileSync(singleFile, 'utf8');
  const [, before, text, rest] = /^([\s\S]*id="quorvane-wasm">)([^<]*)(<[\s\S]*)$/.exec(page);
  fs.writeFileSync(path.join(folder, 'index.html'), before + change(text) + rest);
  return folder;
}

const oneFileCases = [
  ['a character that is not base64 in the middle', (text) => `${text.slice(0, 5000)}!${text.slice(5001)}`],
  ["the gzip's end cut off", (text) => text.slice(0, text.length - 12)],
  [
    'one byte of the gzipped data changed',
    (text) => `${text.slice(0, 6000)}${text[6000] === 'A' ? 'B' : 'A'}${text.slice(6001)}`,
  ],
];

for (const [name, change] of oneFileCases) {
  test(`the page in one file, ${name}: the page says it is damaged, and runs nothing`, async (t) => {
    const server = await serveFolder(oneFileWith(name.replace(/\W+/g, '-'), change));
    t.after(() => server.close());
    const context = await watchedContext(t);
    const session = await PageSession.openIn(context, server.url);
    await wordsShown(session.page, damaged);
    assert.equal(await session.page.evaluate(() => window.instancesMade), 0);
  });
}

// Browsers a few years old have neither; a host that knows no .wasm sends
// the module as application/octet-stream, which the browser will not
// compile as it comes. Each time the page compiles the checked bytes whole.
test('without compileStreaming, without a base64 decoder of its own, or from a host that knows no .wasm: the program runs', async (t) => {
  const octetStream = (wanted, response, content) => {
    if (wanted !== '/quorvane.wasm') return false;
    response.writeHead(200, { 'Content-Type': 'application/octet-stream' }).end(content);
    return true;
  };
  const siteServer = await serveFolder(site);
  t.after(() => siteServer.close());
  const plainHost = await serveFolder(site, octetStream);
  t.after(() => plainHost.close());
  const oneFile = await serveFolder(oneFileWith('one-file-as-it-is', (text) => text));
  t.after(() => oneFile.close());
  const browsers = [
    ['no compileStreaming', () => delete WebAssembly.compileStreaming, [siteServer, oneFile]],
    ['no Uint8Array.fromBase64', () => delete Uint8Array.fromBase64, [oneFile]],
    ['every feature', () => {}, [plainHost]],
  ];
  for (const [what, takeAway, servers] of browsers) {
    for (const server of servers) {
      const context = await watchedContext(t);
      await context.addInitScript(takeAway);
      const session = await PageSession.openIn(context, server.url);
      await session.waitForRow(asked(texts.formQuestion));
      assert.equal(await session.page.evaluate(() => window.instancesMade), 1, `${what}, ${server.url}`);
      assert.deepEqual(session.errors, [], `${what}, ${server.url}`);
    }
  }
});

test('a host that finishes its update while the page waits: the second try runs the new build', async (t) => {
  const folder = withModule('finishing', second, moduleOf(site));
  const server = await serveFolder(folder);
  t.after(() => server.close());
  const context = await watchedContext(t);
  const session = await PageSession.openIn(context, server.url);
  await wordsShown(session.page, updating);
  fs.copyFileSync(path.join(second, 'quorvane.wasm'), path.join(folder, 'quorvane.wasm'));
  await session.page.waitForFunction(() => document.getElementById('load-trouble').hidden, null, { timeout: 15000 });
  const screen = await session.waitForRow(asked(texts.formQuestion));
  assert.ok(screen.includes('Version Omega 1.0.1'));
  assert.equal(await session.page.evaluate(() => window.instancesMade), 1);
});

test("the page's own SHA-256, for plain HTTP, gives the browser's digest", async (t) => {
  const server = await serveFolder(site);
  t.after(() => server.close());
  const session = await PageSession.openIn(browser, server.url);
  t.after(() => session.close());
  await session.waitForRow(asked(texts.formQuestion));
  const differing = await session.page.evaluate(async () => {
    const hex = (buffer) => Array.from(new Uint8Array(buffer), (byte) => byte.toString(16).padStart(2, '0')).join('');
    const wasm = new Uint8Array(await (await fetch('quorvane.wasm')).arrayBuffer());
    const lengths = [0, 1, 3, 55, 56, 57, 63, 64, 65, 119, 120, 127, 128, 129, 1000, wasm.length];
    const found = [];
    for (const length of lengths) {
      const bytes = length <= wasm.length ? wasm.subarray(0, length) : new Uint8Array(length).fill(0xa5);
      if (quorvaneSha256(bytes) !== hex(await crypto.subtle.digest('SHA-256', bytes))) found.push(length);
    }
    return found;
  });
  assert.deepEqual(differing, []);
});

test("over plain HTTP from a school host: the module checked without the browser's digest, and run", async (t) => {
  // A name other than localhost: no secure context, no crypto.subtle.
  const plain = await chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    args: ['--no-sandbox', '--host-resolver-rules=MAP school.test 127.0.0.1'],
  });
  t.after(() => plain.close());
  const server = await serveFolder(site);
  t.after(() => server.close());
  const damagedHost = await serveFolder(
    withModule('plain-one-byte', site, programWithVersion(moduleOf(site), 'Version Blpha')),
  );
  t.after(() => damagedHost.close());
  const onSchoolHost = (url) => url.replace('127.0.0.1', 'school.test');

  const session = await PageSession.openIn(plain, onSchoolHost(server.url));
  await session.waitForRow(asked(texts.formQuestion));
  assert.deepEqual(await session.page.evaluate(() => [isSecureContext, typeof crypto.subtle]), [false, 'undefined']);
  const refused = await PageSession.openIn(plain, onSchoolHost(damagedHost.url));
  await wordsShown(refused.page, damaged);
  assert.deepEqual(
    (await refused.screen()).filter((row) => row !== ''),
    [],
  );
});

test('the page in one file, served over HTTP, runs and asks for no service worker', async (t) => {
  const folder = path.join(scratch, 'one-file');
  fs.mkdirSync(folder);
  fs.copyFileSync(singleFile, path.join(folder, 'index.html'));
  // What the host is asked for, the browser's own requests (a service
  // worker's script) among them.
  const hostAsked = [];
  const server = await serveFolder(folder, (wanted) => {
    hostAsked.push(wanted);
    return false;
  });
  t.after(() => server.close());
  const session = await PageSession.openIn(browser, server.url);
  t.after(() => session.close());
  await session.waitForRow(asked(texts.formQuestion));
  await session.page.waitForLoadState('load');
  // The site's worker is registered a moment after the load.
  await session.page.waitForTimeout(1500);
  assert.deepEqual(hostAsked, ['/']);
  assert.deepEqual(
    session.requested.filter((url) => !url.startsWith('data:')),
    [server.url],
  );
  assert.equal(await session.page.evaluate(() => navigator.serviceWorker.getRegistration()), undefined);
});
