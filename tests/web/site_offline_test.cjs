// The served site without a network: after one visit its service worker
// opens it offline; a second build put on the host replaces the first on
// the next visit, whole, never a .js of one build with a .wasm of another,
// and a host caught half-way between two builds changes nothing; the
// manifest is complete and Chromium finds the page installable.
'use strict';

const { after, before, test } = require('node:test');
const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');
const {
  chromiumPath,
  launchBrowser,
  serveFolder,
  PageSession,
  rowStartingWith,
  workerInCharge,
} = require('./page_session.cjs');
const { texts, asked } = require('./dialogue_texts.cjs');
const { site, secondBuild } = require('./site_builds.cjs');

const digest = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex');

let browser;
let scratch;
let second;
let torn;

before(async () => {
  browser = await launchBrowser();
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvane-builds-'));
  second = path.join(scratch, 'second');
  secondBuild(second);
  // A host that has the second build's worker and page but still the first
  // build's module.
  torn = path.join(scratch, 'torn');
  fs.cpSync(second, torn, { recursive: true });
  fs.copyFileSync(path.join(site, 'quorvane.wasm'), path.join(torn, 'quorvane.wasm'));
});
after(async () => {
  await browser.close();
  fs.rmSync(scratch, { recursive: true, force: true });
});

// Each load of the page, with the build its quorvane.js and its module
// came from, told by their bytes.
function watchLoads(page) {
  const builds = {};
  for (const [name, folder] of [
    ['first', site],
    ['second', second],
  ]) {
    builds[digest(fs.readFileSync(path.join(folder, 'quorvane.js')))] = name;
    builds[digest(fs.readFileSync(path.join(folder, 'quorvane.wasm')))] = name;
  }
  const loads = [];
  page.on('response', (response) => {
    const file = new URL(response.url()).pathname.slice(1);
    if (response.request().isNavigationRequest()) loads.push({});
    const load = loads[loads.length - 1];
    // The first of each a load asks for is the one its program runs.
    if ((file === 'quorvane.js' || file === 'quorvane.wasm') && load && !(file in load)) {
      load[file] = response.body().then((body) => builds[digest(body)] || 'neither');
    }
  });
  return async () =>
    Promise.all(
      loads.map(async (load) => ({
        'quorvane.js': await load['quorvane.js'],
        'quorvane.wasm': await load['quorvane.wasm'],
      })),
    );
}

async function until(condition) {
  const deadline = Date.now() + 40000;
  while (!(await condition())) {
    if (Date.now() > deadline) throw new Error(`never came: ${condition}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

async function opened(session) {
  await session.waitForRow(asked(texts.formQuestion));
  return session.screen();
}

async function aWholeCycle(session) {
  for (const key of ['y', '1', '5', '3', '9']) {
    await session.type(key);
    await session.press('Enter');
  }
  await session.waitForRow('y = 2.00x  + 3.000');
  await session.waitForRow(asked(texts.tryAgain));
}

test('after one visit the site opens and runs a whole cycle with the server gone and the network off', async (t) => {
  const server = await serveFolder(site);
  const context = await browser.newContext();
  t.after(() => context.close());
  const session = await PageSession.openIn(context, server.url);
  await opened(session);
  assert.equal((await workerInCharge(session.page)).length, 1);

  server.close();
  await context.setOffline(true);
  const answered = [];
  session.page.on('response', (response) =>
    answered.push({ url: response.url(), worker: response.fromServiceWorker() }),
  );
  await session.page.reload();
  await opened(session);
  await aWholeCycle(session);
  assert.ok(answered.some((response) => new URL(response.url).pathname === '/quorvane.wasm'));
  assert.deepEqual(
    answered.filter((response) => !response.worker),
    [],
  );
  assert.equal(await session.page.evaluate(() => navigator.serviceWorker.controller !== null), true);
});

test('a second build replaces the first on the next visit, never mixed; a host half-way changes nothing', async (t) => {
  const server = await serveFolder(site);
  t.after(() => server.close());
  const context = await browser.newContext();
  t.after(() => context.close());
  const page = await context.newPage();
  const loads = watchLoads(page);
  const session = new PageSession(page);
  await page.goto(server.url);
  assert.ok((await opened(session)).includes('Version Alpha 1.0.1'));
  const [firstCache] = await workerInCharge(page);

  // The host half-way: the worker of the second build cannot gather a
  // whole second build, so it never takes over and the first stays.
  server.serve(torn);
  const failed = page.evaluate(() =>
    navigator.serviceWorker.getRegistration().then(
      (registration) =>
        new Promise((resolve) =>
          registration.addEventListener('updatefound', () => {
            const installing = registration.installing;
            installing.addEventListener('statechange', () => {
              if (installing.state === 'redundant' || installing.state === 'installed') resolve(installing.state);
            });
          }),
        ),
    ),
  );
  await page
    .evaluate(() => navigator.serviceWorker.getRegistration().then((registration) => registration.update()))
    .catch(() => {});
  assert.equal(await failed, 'redundant');
  await page.reload();
  assert.ok((await opened(session)).includes('Version Alpha 1.0.1'));
  assert.deepEqual(await workerInCharge(page), [firstCache]);

  // The whole second build: the visit runs the first from its cache and
  // fetches the second; the next visit runs the second.
  server.serve(second);
  await page.reload();
  assert.ok((await opened(session)).includes('Version Alpha 1.0.1'));
  // The visit's own look for a new worker may have met the host still
  // half-way; asking again is what a later visit does.
  await until(async () => {
    const inCharge = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return (
        !registration.installing &&
        !registration.waiting &&
        registration.active.state === 'activated' &&
        (await caches.keys()).length === 2
      );
    });
    if (inCharge) return true;
    await page
      .evaluate(() => navigator.serviceWorker.getRegistration().then((registration) => registration.update()))
      .catch(() => {});
    return false;
  });
  await page.reload();
  assert.ok((await opened(session)).includes('Version Omega 1.0.1'));
  await aWholeCycle(session);

  // A page of the first build still loading now asks for the first
  // build's module: the worker keeps the build before its own, so it is
  // answered whole. A build older than that, which the worker has no more
  // and the host has not, is refused, never given the other build's bytes.
  const revisionIn = (folder) => digest(fs.readFileSync(path.join(folder, 'quorvane.wasm')));
  const asked = (revision) =>
    page.evaluate(
      (wanted) =>
        fetch(`quorvane.wasm?revision=${wanted}`).then(async (response) => ({
          status: response.status,
          length: (await response.arrayBuffer()).byteLength,
        })),
      revision,
    );
  const sizeIn = (folder) => fs.statSync(path.join(folder, 'quorvane.wasm')).size;
  assert.deepEqual(await asked(revisionIn(site)), { status: 200, length: sizeIn(site) });
  assert.deepEqual(await asked(revisionIn(second)), { status: 200, length: sizeIn(second) });
  assert.equal((await asked('0'.repeat(64))).status, 409);

  const builds = await loads();
  assert.equal(builds.length, 4);
  for (const load of builds) assert.equal(load['quorvane.js'], load['quorvane.wasm'], JSON.stringify(builds));
  assert.deepEqual(
    builds.map((load) => load['quorvane.js']),
    ['first', 'first', 'first', 'second'],
  );
});

// The build each file's bytes come from, for every file of the builds
// given by name; a file the same in several is 'any'.
function buildsOfFiles(folders) {
  const builds = {};
  for (const [name, folder] of Object.entries(folders)) {
    for (const file of fs.readdirSync(folder)) {
      const revision = digest(fs.readFileSync(path.join(folder, file)));
      builds[revision] = revision in builds && builds[revision] !== name ? 'any' : name;
    }
  }
  return builds;
}

const pause = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

test('20 tabs opened at random times while a newer build takes over: each loads one whole build', async (t) => {
  // A second build whose page files differ too, so that a page mixing the
  // builds' files shows it.
  const next = secondBuild(path.join(scratch, 'next'), ['page.js', 'load_trouble.js', 'page.css']);
  const buildOf = buildsOfFiles({ first: site, second: next });
  const server = await serveFolder(site);
  t.after(() => server.close());
  const context = await browser.newContext();
  t.after(() => context.close());

  async function tab() {
    const page = await context.newPage();
    const bodies = [];
    page.on('response', (response) => {
      if (new URL(response.url()).pathname === '/service-worker.js') return;
      bodies.push(
        response.body().then(
          (body) => buildOf[digest(body)] || 'neither',
          () => 'no body',
        ),
      );
    });
    const failed = [];
    page.on('requestfailed', (request) => failed.push(`${request.url()}: ${request.failure().errorText}`));
    page.on('response', (response) => {
      if (!response.ok()) failed.push(`${response.url()}: ${response.status()}`);
    });
    page.on('pageerror', (error) => failed.push(String(error)));
    const pending = new Set();
    page.on('request', (request) => pending.add(request));
    page.on('requestfinished', (request) => pending.delete(request));
    page.on('requestfailed', (request) => pending.delete(request));
    const started = Date.now();
    await page.goto(server.url, { timeout: 40000 }).catch((error) => {
      throw new Error(
        `${error.message}\nnever answered: ${[...pending].map((request) => request.url()).join(', ')}\n${failed.join('\n')}`,
      );
    });
    // Twenty pages starting their programs at once on a machine of two
    // cores take longer than one does; a hung page never gets there.
    await rowStartingWith(page, asked(texts.formQuestion), { timeout: 40000, polling: 50 }).catch((error) => {
      throw new Error(`${error.message}\n${failed.join('\n')}`);
    });
    const took = Date.now() - started;
    const screen = await new PageSession(page).screen();
    const builds = [...new Set(await Promise.all(bodies))].filter((build) => build !== 'any');
    await page.close();
    return { builds, banner: screen.includes('Version Omega 1.0.1') ? 'second' : 'first', took };
  }

  const visit = await PageSession.openIn(context, server.url);
  await opened(visit);
  await workerInCharge(visit.page);
  const usual = (await tab()).took;

  // The visit finds the next build's worker, which installs while tabs
  // open, and takes over when the visit alone is open, or else once every
  // page has closed.
  server.serve(next);
  await visit.page.evaluate(() =>
    navigator.serviceWorker.getRegistration().then((registration) => registration.update()),
  );
  // Four at a time, each after a pause of its own: twenty pages starting
  // their programs at once would only measure the machine.
  const lanes = await Promise.all(
    Array.from({ length: 4 }, async () => {
      const opened = [];
      for (let count = 0; count < 5; count++) {
        await pause(Math.random() * 500);
        opened.push(await tab());
      }
      return opened;
    }),
  );
  const tabs = lanes.flat();
  for (const opened of tabs) assert.deepEqual(opened.builds, [opened.banner], JSON.stringify(tabs));
  const slowest = Math.max(...tabs.map((opened) => opened.took));
  console.log(
    `a usual load ${usual} ms; the 20 tabs ${tabs.map((opened) => `${opened.banner} ${opened.took}`).join(', ')} ms`,
  );
  assert.ok(slowest < Math.max(8 * usual, 20000), `the slowest tab took ${slowest} ms, a usual load ${usual} ms`);
  await visit.close();
  await until(async () => (await tab()).banner === 'second');
});

function pngSize(bytes) {
  assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG');
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

test('the manifest names the page, its colours and its icons, and Chromium finds the page installable', async (t) => {
  const server = await serveFolder(site);
  t.after(() => server.close());
  const manifest = JSON.parse(fs.readFileSync(path.join(site, 'manifest.webmanifest'), 'utf8'));
  for (const field of ['name', 'short_name', 'start_url', 'display', 'theme_color', 'background_color']) {
    assert.equal(typeof manifest[field], 'string', field);
  }
  assert.equal(manifest.display, 'standalone');
  const sizes = [];
  for (const icon of manifest.icons) {
    const bytes = fs.readFileSync(path.join(site, icon.src));
    if (icon.type === 'image/png') {
      assert.equal(pngSize(bytes), icon.sizes, icon.src);
      sizes.push(icon.sizes);
    } else {
      assert.match(bytes.toString('utf8'), /^<svg /);
    }
  }
  assert.ok(sizes.includes('192x192') && sizes.includes('512x512'));

  // Installing needs a profile of its own, not an incognito one.
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvane-profile-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    args: ['--no-sandbox'],
  });
  t.after(async () => {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  });
  const session = await PageSession.openIn(context, server.url);
  await opened(session);
  await workerInCharge(session.page);
  await session.page.reload();
  await opened(session);
  const cdp = await context.newCDPSession(session.page);
  const shown = await cdp.send('Page.getAppManifest');
  assert.deepEqual(shown.errors, []);
  assert.equal(shown.url, `${server.url}manifest.webmanifest`);
  assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
  assert.equal(await session.page.evaluate(() => navigator.serviceWorker.controller !== null), true);
});
