// Other builds of the site for the tests of its loading and its updates:
// the built site copied, with its program changed, then placed and listed by
// the build's own steps, as a newer build would be.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { placeProgram, writeServiceWorker } = require('../../web/build/offline_site.cjs');

const build = path.join(__dirname, '../../build-web');
const site = process.env.QUORVANE_SITE || path.join(build, 'site');
const pageProgram = process.env.QUORVANE_PAGE_PROGRAM || path.join(build, 'page-program');

// The module's bytes with the banner's version changed to `version` (13
// characters, as "Version Alpha").
function programWithVersion(wasm, version) {
  const changed = Buffer.from(wasm);
  const at = changed.indexOf('Version Alpha');
  assert.ok(at > 0);
  changed.write(version, at, 'latin1');
  return changed;
}

// A second build in `folder`: the banner says "Version Omega"; each file
// of `touched` (page files such as page.js) gets a comment of its own,
// so that a page mixing the two builds' files shows it.
function secondBuild(folder, touched = []) {
  fs.cpSync(site, folder, { recursive: true });
  const program = path.join(folder, '.program');
  fs.mkdirSync(program);
  fs.copyFileSync(path.join(pageProgram, 'quorvane.js'), path.join(program, 'quorvane.js'));
  const wasm = fs.readFileSync(path.join(pageProgram, 'quorvane.wasm'));
  fs.writeFileSync(path.join(program, 'quorvane.wasm'), programWithVersion(wasm, 'Version Omega'));
  placeProgram(program, folder);
  fs.rmSync(program, { recursive: true });
  for (const name of touched) fs.appendFileSync(path.join(folder, name), '\n/* the second build */\n');
  writeServiceWorker(folder);
  return folder;
}

module.exports = { site, pageProgram, programWithVersion, secondBuild };
