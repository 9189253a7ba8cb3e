// A plain static file server for the tests: the site's files as they are,
// with a content type and no other header, as any static host serves them.
'use strict';

const http = require('node:http');
const fs = require('node:fs');
const path = require('node:path');

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

// Serves the folder on a free port of the loopback address; gives its
// address, a way to serve another folder there from the next request on
// (a new build of the site put in place) and a way to stop it. A test may
// answer some paths itself: `answer(path, response, content)` gets the
// file's content (or null) and says whether it answered.
function serveFolder(served, answer = () => false) {
  let folder = served;
  const server = http.createServer((request, response) => {
    const wanted = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(path.resolve(folder), wanted.endsWith('/') ? wanted + 'index.html' : wanted);
    if (!file.startsWith(path.resolve(folder) + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, content) => {
      if (answer(wanted, response, error ? null : content)) return;
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { 'Content-Type': contentTypes[path.extname(file)] || 'application/octet-stream' });
      response.end(content);
    });
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        serve: (another) => {
          folder = another;
        },
        close: () => {
          server.close();
          server.closeAllConnections();
        },
      });
    });
  });
}

module.exports = { serveFolder };
