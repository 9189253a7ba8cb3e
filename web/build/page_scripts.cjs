// The page's scripts of the site, from its modules: each entry below with
// everything it imports, the terminal widget and its fit add-on from the
// build's npm folder among them, bundled into one classic script of the
// same name. Classic, since a page opened from a folder runs no module
// script (and then says why the program cannot start), and the page in
// one file has no files beside it to import from.
//
//   node page_scripts.cjs NODE_MODULES SITE_FOLDER
'use strict';

const path = require('node:path');

// The order index.html runs them in: the page, the words shown when the
// program cannot start, the service worker's registration (served only).
const entries = ['page.js', 'load_trouble.js', 'worker_registration.js'];

function bundlePageScripts(nodeModules, site) {
  const esbuild = require(path.join(nodeModules, 'esbuild'));
  esbuild.buildSync({
    entryPoints: entries.map((name) => path.join(__dirname, '..', name)),
    outdir: site,
    bundle: true,
    format: 'iife',
    platform: 'browser',
    nodePaths: [nodeModules],
    charset: 'utf8',
    logLevel: 'warning',
  });
}

if (require.main === module) {
  const [nodeModules, site] = process.argv.slice(2);
  bundlePageScripts(path.resolve(nodeModules), path.resolve(site));
}

module.exports = { bundlePageScripts, entries };
