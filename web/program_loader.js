// The program's WebAssembly module, fetched and compiled once a page: the
// fetch starts the moment this file runs, and the compile goes on beside
// the terminal's set-up instead of after it. Every run of the program, each
// "Start again" too, is an instance of this one module (program_instance.js),
// so a page that has started never fetches the module again: a newer build
// of the site put in place meanwhile cannot be paired with this .js.
//
// Where the bytes come from:
// - the page in one file holds them, base64, in the element #quorvane-wasm;
//   a data: URL gives them to the same streaming compile;
// - the site's quorvane.wasm, asked for under its revision (filled in by
//   the build, build/offline_site.cjs): an HTTP cache cannot hand this .js
//   another build's module, and the service worker answers only with the
//   bytes of that revision.
//
// A failure is a rejection whose `kind` says what stopped it, for the words
// the page shows (load_trouble.js): 'folder' (the site opened from a folder,
// where the browser lets no page read a file beside it), 'unreachable' (no
// answer, or an error status), 'no-webassembly' (the browser runs none) and
// 'refused' (a setting or a policy forbids compiling it), 'broken' (the
// bytes are not a module) and 'updated' (a newer build came in as the page
// loaded).
var quorvaneProgramModule = (function () {
  function failure(kind, cause) {
    var error = new Error('quorvane.wasm: ' + kind + (cause ? ' (' + cause + ')' : ''));
    error.kind = kind;
    return error;
  }
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.compile !== 'function') {
    return Promise.reject(failure('no-webassembly'));
  }
  var embedded = document.getElementById('quorvane-wasm');
  var source = embedded
    ? 'data:application/wasm;base64,' + embedded.textContent.replace(/\s+/g, '')
    : new URL('quorvane.wasm?revision=@QUORVANE_WASM_REVISION@', document.currentScript.src).href;
  var fromFolder = !embedded && location.protocol === 'file:';

  function compile(response) {
    // The service worker's answer when the site took a newer build while
    // this page was still loading the one before.
    if (response.status === 409) throw failure('updated');
    if (!response.ok) throw failure(fromFolder ? 'folder' : 'unreachable', 'status ' + response.status);
    // The streaming compile takes only the WebAssembly content type; a host
    // that sends another still gets the program, compiled from the whole.
    var type = response.headers.get('Content-Type') || '';
    if (typeof WebAssembly.compileStreaming === 'function' && /^application\/wasm\b/.test(type)) {
      return WebAssembly.compileStreaming(response);
    }
    return response.arrayBuffer().then(function (bytes) { return WebAssembly.compile(bytes); });
  }

  var module = fetch(source, { credentials: 'same-origin' })
    .catch(function (reason) { throw failure(fromFolder ? 'folder' : 'unreachable', reason); })
    .then(compile)
    .then(function (compiled) {
      // For the start-up measurements (bench/web/startup.cjs).
      performance.mark('quorvane module compiled');
      return compiled;
    })
    .catch(function (reason) {
      if (reason && reason.kind) throw reason;
      var refused = /refused|unsafe-eval|content security policy|disallowed/i.test(String(reason));
      throw failure(refused || !(reason instanceof WebAssembly.CompileError) ? 'refused' : 'broken', reason);
    });
  // Whoever waits on the module sees a failure; the page as a whole does not
  // count it as unhandled twice.
  module.catch(function () {});
  return module;
})();
