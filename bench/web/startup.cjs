// Navigation to the banner's form question, the program's page against a
// floor page (the same site, whose page writes the banner's text into the
// same widget instead of starting the program), in fresh browser contexts,
// the two taken in turn; the medians, their ratio and the load average:
//
// - served, first visit: nothing of the site cached;
// - served, offline visit: a context that visited once and whose service
//   worker is in charge, the network off;
// - the page in one file, from file:// (the floor in one file likewise).
//
// It also gives where the time went, as medians from the navigation's
// start: the page's HTML in, the program's module compiled, the page's
// scripts run (the widget opened), the program's instance made (from there
// to the banner: the first call of each function the program runs, which
// the browser compiles then, and the program's start).
//
//   NODE_PATH=build-web/npm/node_modules node bench/web/startup.cjs [runs [build-web]]
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { launchBrowser, rowStartingWith, serveFolder, workerInCharge } = require('../../tests/web/page_session.cjs');
const { texts, asked } = require('../../tests/web/dialogue_texts.cjs');
const { writeServiceWorker } = require('../../web/build/offline_site.cjs');
const { singleFile } = require('../../web/build/single_file.cjs');

const runs = Number(process.argv[2] || 20);
const build = path.resolve(process.argv[3] || path.join(__dirname, '../../build-web'));
const site = path.join(build, 'site');

// The floor site: the same site and the same page, whose page.js writes
// the banner's text into its terminal where it would start the program;
// the program's script, the early request for its module and what waits
// on them left out; a worker of its own.
function floorSite(folder) {
  fs.cpSync(site, folder, { recursive: true });
  const banner = [texts.title, texts.signer, texts.version, '', texts.formQuestion].join('\r\n');
  const start = 'createQuorvane({ quorvanePage: running, onExit: ended, linePicture: picture });';
  const page = fs.readFileSync(path.join(site, 'page.js'), 'utf8');
  if (page.split(start).length !== 2) throw new Error(`page.js does not start the program with ${start}`);
  const worker = fs.readFileSync(path.join(__dirname, 'floor_worker_registration.js'), 'utf8');
  fs.writeFileSync(
    path.join(folder, 'page.js'),
    `${page.replace(start, `terminal.write(${JSON.stringify(banner)});`)}\n${worker}`,
  );
  const programScripts =
    /<script src="(quorvane|load_trouble|worker_registration)\.js(\?revision=\w+)?"[^>]*><\/script>\n/g;
  const programModule = /<link rel="preload" href="quorvane\.wasm(\?revision=\w+)?"[^>]*>\n/g;
  const index = fs.readFileSync(path.join(folder, 'index.html'), 'utf8');
  const programLeft = index.replace(programScripts, '').replace(programModule, '');
  if (/quorvane\.(js|wasm)/.test(programLeft)) throw new Error('the floor page still loads the program');
  fs.writeFileSync(path.join(folder, 'index.html'), programLeft);
  for (const name of ['quorvane.js', 'load_trouble.js', 'worker_registration.js']) fs.rmSync(path.join(folder, name));
  writeServiceWorker(folder);
  return folder;
}

function median(values) {
  const sorted = values.slice().sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// Milliseconds from the navigation's start to the question on the screen,
// read inside the page against its own time origin.
async function toBanner(page, url) {
  await page.goto(url, { waitUntil: 'commit' });
  await rowStartingWith(page, asked(texts.formQuestion), { polling: 1 });
  return page.evaluate(() => {
    const navigation = performance.getEntriesByType('navigation')[0];
    const mark = (name) => {
      const made = performance.getEntriesByName(name)[0];
      return made ? made.startTime : null;
    };
    return {
      banner: window.quorvaneRowSeenAt,
      html: navigation.responseEnd,
      scripts: navigation.domInteractive,
      compiled: mark('quorvane module compiled'),
      instance: mark('quorvane instance made'),
    };
  });
}

async function firstVisit(browser, url) {
  const context = await browser.newContext();
  try {
    return await toBanner(await context.newPage(), url);
  } finally {
    await context.close();
  }
}

async function offlineVisit(browser, url) {
  const context = await browser.newContext();
  try {
    const visit = await context.newPage();
    await toBanner(visit, url);
    await workerInCharge(visit);
    await visit.close();
    await context.setOffline(true);
    return await toBanner(await context.newPage(), url);
  } finally {
    await context.close();
  }
}

function describe(label, program, floor) {
  const [p, f] = [median(program.map((run) => run.banner)), median(floor.map((run) => run.banner))];
  console.log(
    `${label.padEnd(24)} program ${p.toFixed(0).padStart(5)} ms, floor ${f.toFixed(0).padStart(5)} ms, ` +
      `ratio ${(p / f).toFixed(2)}`,
  );
  // A build without the mark has no figure for it.
  const part = (runs, name) => {
    const values = runs.map((run) => run[name]).filter((value) => value !== null);
    return values.length ? median(values).toFixed(0) : '-';
  };
  console.log(
    `${''.padEnd(24)} program: HTML ${part(program, 'html')} ms, module compiled ${part(program, 'compiled')} ms, ` +
      `scripts run ${part(program, 'scripts')} ms, instance made ${part(program, 'instance')} ms; ` +
      `floor: HTML ${part(floor, 'html')} ms, ` +
      `scripts run ${part(floor, 'scripts')} ms`,
  );
}

(async () => {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvane-startup-'));
  const floor = floorSite(path.join(scratch, 'floor'));
  fs.writeFileSync(path.join(scratch, 'floor.html'), singleFile(floor));
  fs.copyFileSync(path.join(build, 'quorvane.html'), path.join(scratch, 'quorvane.html'));
  const siteServer = await serveFolder(site);
  const floorServer = await serveFolder(floor);
  const browser = await launchBrowser();
  const load = () => os.loadavg()[0];
  const loads = [load()];
  const ways = [
    { label: 'served, first visit', visit: firstVisit, program: siteServer.url, floor: floorServer.url },
    { label: 'served, offline visit', visit: offlineVisit, program: siteServer.url, floor: floorServer.url },
    {
      label: 'one file, from file://',
      visit: firstVisit,
      program: pathToFileURL(path.join(scratch, 'quorvane.html')).href,
      floor: pathToFileURL(path.join(scratch, 'floor.html')).href,
    },
  ];
  try {
    console.log(`navigation to the banner, medians of ${runs} fresh contexts each, program and floor in turn`);
    for (const way of ways) {
      const program = [];
      const floorRuns = [];
      for (let run = 0; run < runs; run++) {
        program.push(await way.visit(browser, way.program));
        floorRuns.push(await way.visit(browser, way.floor));
      }
      loads.push(load());
      describe(way.label, program, floorRuns);
    }
    console.log(
      `load average (1 minute) ${loads.map((value) => value.toFixed(1)).join(', ')} on ${os.cpus().length} cores`,
    );
  } finally {
    await browser.close();
    siteServer.close();
    floorServer.close();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
})();
