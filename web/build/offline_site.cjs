// The site's program and its service worker, after every other file of
// the site is in place:
//
//   node offline_site.cjs PROGRAM_FOLDER SITE_FOLDER
//
// 1. quorvane.wasm as the linker made it, with the mark of a whole build
//    at its end, and quorvane.js with the revision of that .wasm written in
//    (program_loader.js asks for the module under it and checks it);
// 2. index.html naming each file of the site it loads under its revision,
//    and service-worker.js from the template beside this folder, with the
//    path and revision of every other file of the site and the revision of
//    the whole list.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const crypto = require('node:crypto');
const { revisionOf } = require('./revisions.cjs');

const workerName = 'service-worker.js';
const revisionMark = '@QUORVANE_WASM_REVISION@';

function replacedOnce(text, mark, replacement, where) {
  const parts = text.split(mark);
  if (parts.length !== 2) throw new Error(`${where}: "${mark}" stands ${parts.length - 1} times, not once`);
  return parts[0] + replacement + parts[1];
}

// A custom section at the module's end, which no engine reads: the
// SHA-256 of every byte before it. A module whose revision is not the one
// the page's script names is never run; this mark tells the page whether
// it is still a whole module of this program (another build: the host is
// being updated) or not (damaged, cut, or another program's).
const buildMarkName = 'quorvane build';

function withBuildMark(wasm) {
  const name = Buffer.from(buildMarkName, 'latin1');
  const content = Buffer.concat([Buffer.from([name.length]), name, crypto.createHash('sha256').update(wasm).digest()]);
  // One byte of length is the whole LEB128 below 128.
  if (content.length >= 128) throw new Error('the build mark needs a longer length');
  return Buffer.concat([wasm, Buffer.from([0, content.length]), content]);
}

function placeProgram(programFolder, site) {
  const wasm = withBuildMark(fs.readFileSync(path.join(programFolder, 'quorvane.wasm')));
  const script = fs.readFileSync(path.join(programFolder, 'quorvane.js'), 'utf8');
  fs.writeFileSync(path.join(site, 'quorvane.wasm'), wasm);
  fs.writeFileSync(path.join(site, 'quorvane.js'), replacedOnce(script, revisionMark, revisionOf(wasm), 'quorvane.js'));
}

// Each script, style sheet and icon of the page asked for under its
// revision: the service worker answers a page with the files of the page's
// own build even while another build takes over, and no HTTP cache pairs
// this index.html with a file of another build. The manifest keeps its
// one address, by which the browser knows the installed page.
function nameRevisions(site) {
  const page = path.join(site, 'index.html');
  const named = fs
    .readFileSync(page, 'utf8')
    .replace(/\s(src|href)="([^"?#:]+)(\?revision=[0-9a-f]*)?"/g, (whole, attribute, file) => {
      const bytes = path.join(site, file);
      if (!fs.existsSync(bytes)) return whole;
      if (file.endsWith('.webmanifest')) return ` ${attribute}="${file}"`;
      return ` ${attribute}="${file}?revision=${revisionOf(fs.readFileSync(bytes))}"`;
    });
  fs.writeFileSync(page, named);
}

function writeServiceWorker(site) {
  nameRevisions(site);
  const precache = fs
    .readdirSync(site)
    .filter((name) => name !== workerName)
    .sort()
    .map((name) => ({ url: name, revision: revisionOf(fs.readFileSync(path.join(site, name))) }));
  const buildRevision = revisionOf(precache.map((file) => `${file.url} ${file.revision}\n`).join(''));
  let worker = fs.readFileSync(path.join(__dirname, '../service_worker.js'), 'utf8');
  worker = replacedOnce(
    worker,
    'const precache = [];',
    `const precache = ${JSON.stringify(precache, null, 2)};`,
    workerName,
  );
  worker = replacedOnce(worker, "const buildRevision = '';", `const buildRevision = '${buildRevision}';`, workerName);
  fs.writeFileSync(path.join(site, workerName), worker);
  return buildRevision;
}

if (require.main === module) {
  const [programFolder, site] = process.argv.slice(2);
  placeProgram(programFolder, site);
  writeServiceWorker(site);
}

module.exports = { placeProgram, writeServiceWorker, buildMarkName };
