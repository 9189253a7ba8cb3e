// The whole page in one HTML file, made from the site's own files, for a
// folder, a USB stick, an e-mail or a learning platform's file area: it
// runs from file:// and asks for nothing outside itself.
//
//   node single_file.cjs SITE_FOLDER OUTPUT_FILE
//
// From the site's index.html: each style sheet and each script put in
// place of its link; the icon as a data: URL; the program's module in a
// data block just before the program's script, gzipped at the highest
// level and then base64 (the fewest characters for the page to parse;
// program_loader.js inflates it with the browser's own DecompressionStream
// and checks it against its revision before compiling it); and whatever is
// marked data-served-only (the manifest, the service worker) left out,
// since a page opened from a file can have neither.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');

function attribute(tag, name) {
  const found = new RegExp(`\\s${name}="([^"]*)"`).exec(tag);
  return found ? found[1] : null;
}

// The site's index.html names its files under their revisions.
const fileOf = (reference) => reference.replace(/\?.*$/, '');

function contentOf(site, reference) {
  return fs.readFileSync(path.join(site, fileOf(reference)));
}

// Text inside <style> or <script> ends at the first closing tag of its
// kind, whatever the text around it means.
function inlined(site, name, kind) {
  const text = contentOf(site, name).toString('utf8');
  if (new RegExp(`</${kind}|<!--`, 'i').test(text)) throw new Error(`${name} cannot stand inside <${kind}>`);
  return text;
}

const mediaTypes = { '.svg': 'image/svg+xml', '.png': 'image/png' };

function singleFile(site) {
  const page = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
  const wasm = zlib.gzipSync(contentOf(site, 'quorvane.wasm'), { level: 9 }).toString('base64');
  let html = page.replace(/<(link|script)\b[^>]*\sdata-served-only\b[^>]*>(<\/script>)?\n?/g, '');
  html = html.replace(/<link\b[^>]*>/g, (tag) => {
    const relation = attribute(tag, 'rel');
    const href = attribute(tag, 'href');
    if (relation === 'stylesheet') return `<style>\n${inlined(site, href, 'style')}\n</style>`;
    if (relation === 'icon' && !href.startsWith('data:')) {
      const type = mediaTypes[path.extname(fileOf(href))];
      return tag.replace(`href="${href}"`, `href="data:${type};base64,${contentOf(site, href).toString('base64')}"`);
    }
    return tag;
  });
  html = html.replace(/<script\b[^>]*\ssrc="([^"]*)"[^>]*><\/script>/g, (tag, source) => {
    const script = `<script>\n${inlined(site, source, 'script')}\n</script>`;
    if (fileOf(source) !== 'quorvane.js') return script;
    return `<script type="application/gzip" id="quorvane-wasm">${wasm}</script>\n${script}`;
  });
  const left = /<(?:script|img|link)\b[^>]*\s(?:src|href)="(?!data:)[^"]*"[^>]*>/.exec(html);
  if (left) throw new Error(`index.html still loads a file of the site: ${left[0]}`);
  return html;
}

if (require.main === module) {
  const [site, output] = process.argv.slice(2);
  fs.writeFileSync(output, singleFile(site));
}

module.exports = { singleFile };
