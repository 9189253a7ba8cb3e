// The sizes of what a visit moves: each file of the site, the whole site
// and the page in one file, plain and gzipped (level 9, as a host that
// compresses sends them); ends with a failure when the program's module or
// the whole site has outgrown its limit.
//
//   node bench/web/site_sizes.cjs [build-web]
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');

const build = path.resolve(process.argv[2] || path.join(__dirname, '../../build-web'));
const site = path.join(build, 'site');

// The module with what the classroom rounds added to the program (the page
// told what each number read took, the labels' decimals, the arithmetic's
// short ways: 227,380 B), and a hundredth more; the whole site gzipped as
// it was before the site went offline, with a tenth more for what going
// offline and the classroom page added.
const limits = { wasm: 229650, siteGzipped: 246 * 1000 * 1.1 };

const sizes = (file) => {
  const content = fs.readFileSync(file);
  return { plain: content.length, gzipped: zlib.gzipSync(content, { level: 9 }).length };
};
const line = (name, { plain, gzipped }) =>
  console.log(`${name.padEnd(28)} ${String(plain).padStart(9)} B ${String(gzipped).padStart(9)} B gzipped`);

const whole = { plain: 0, gzipped: 0 };
for (const name of fs.readdirSync(site).sort()) {
  const file = sizes(path.join(site, name));
  line(name, file);
  whole.plain += file.plain;
  whole.gzipped += file.gzipped;
}
line('the whole site', whole);
line('quorvane.html (one file)', sizes(path.join(build, 'quorvane.html')));

const wasm = fs.statSync(path.join(site, 'quorvane.wasm')).size;
const over = [];
if (wasm > limits.wasm) over.push(`quorvane.wasm is ${wasm} B, more than ${limits.wasm} B`);
if (whole.gzipped > limits.siteGzipped) {
  over.push(`the whole site is ${whole.gzipped} B gzipped, more than ${limits.siteGzipped} B`);
}
for (const message of over) console.log(`over its limit: ${message}`);
process.exitCode = over.length ? 1 : 0;
