// The site's program and its service worker, after every other file of
// the site is in place:
//
//   node offline_site.cjs PROGRAM_FOLDER SITE_FOLDER
//
// 1. quorvane.wasm copied as the linker made it, and quorvane.js with the
//    revision of that .wasm written in (program_loader.js asks for the
//    module under it);
// 2. service-worker.js from the template beside this folder, with the path
//    and revision of every other file of the site and the revision of the
//    whole list.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { revisionOf } = require('./revisions.cjs');

const workerName = 'service-worker.js';
const revisionMark = '@QUORVANE_WASM_REVISION@';

function replacedOnce(text, mark, replacement, where) {
  const parts = text.split(mark);
  if (parts.length !== 2) throw new Error(`${where}: "${mark}" stands ${parts.length - 1} times, not once`);
  return parts[0] + replacement + parts[1];
}

function placeProgram(programFolder, site) {
  const wasm = fs.readFileSync(path.join(programFolder, 'quorvane.wasm'));
  const script = fs.readFileSync(path.join(programFolder, 'quorvane.js'), 'utf8');
  fs.writeFileSync(path.join(site, 'quorvane.wasm'), wasm);
  fs.writeFileSync(path.join(site, 'quorvane.js'), replacedOnce(script, revisionMark, revisionOf(wasm), 'quorvane.js'));
}

function writeServiceWorker(site) {
  const precache = fs.readdirSync(site).filter((name) => name !== workerName).sort()
    .map((name) => ({ url: name, revision: revisionOf(fs.readFileSync(path.join(site, name))) }));
  const buildRevision = revisionOf(precache.map((file) => `${file.url} ${file.revision}\n`).join(''));
  let worker = fs.readFileSync(path.join(__dirname, '../service_worker.js'), 'utf8');
  worker = replacedOnce(worker, 'const precache = [];', `const precache = ${JSON.stringify(precache, null, 2)};`,
                        workerName);
  worker = replacedOnce(worker, "const buildRevision = '';", `const buildRevision = '${buildRevision}';`, workerName);
  fs.writeFileSync(path.join(site, workerName), worker);
  return buildRevision;
}

if (require.main === module) {
  const [programFolder, site] = process.argv.slice(2);
  placeProgram(programFolder, site);
  writeServiceWorker(site);
}

module.exports = { placeProgram, writeServiceWorker };
