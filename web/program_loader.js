// The program's WebAssembly module, fetched, checked and compiled once a
// page: the fetch starts the moment this file runs (index.html loads it
// first, in its head), and the compile goes on beside the terminal's
// set-up instead of after it. Every run of the program, each "Start again"
// too, is an instance of this one module (program_instance.js), so a page
// that has started never fetches the module again.
//
// Where the bytes come from:
// - the page in one file holds them gzipped, base64, in the element
//   #quorvane-wasm; the browser's own base64 decoder (or, where it has
//   none, a data: URL) turns the text into bytes and its own
//   DecompressionStream inflates them;
// - the site's quorvane.wasm, asked for under its revision (written in by
//   the build, build/offline_site.cjs): an HTTP cache cannot hand this .js
//   another build's module, and the service worker answers only with the
//   bytes of that revision.
//
// Whatever their road, the module is given to the page only when the
// SHA-256 of its bytes is the revision this script names: a module of
// another build, a damaged one or another program's is never instantiated,
// so none of its code runs. The browser compiles the bytes as they come
// (WebAssembly.compileStreaming) while the same bytes are gathered for the
// digest: the page's main thread is taken by the widget's scripts for most
// of the start, and a compile begun only after the digest would wait for
// them twice. The digest is the browser's own where it has one
// (crypto.subtle, in secure contexts), else sha256.js's.
//
// A failure is told to quorvaneLoadTrouble with a `kind` that says what
// stopped it, for the words the page shows (load_trouble.js): 'folder' (the
// site opened from a folder, where the browser lets no page read a file
// beside it), 'unreachable' (no answer, or an error status), 'interrupted'
// (the connection broke while the module came), 'updated' (the module is a
// whole one of another build: the host is being updated), 'broken' (the
// bytes are not a whole module of this program), 'no-webassembly' and
// 'old-browser' (the browser runs none, or cannot inflate the one file's),
// 'refused' (a setting or a policy forbids compiling it) and 'start' (the
// module compiled, but its instance or its start failed).
var quorvaneLoadTrouble = (function () {
  var listeners = [];
  var told = [];
  return {
    tell: function (failure) {
      told.push(failure);
      listeners.forEach(function (listener) {
        listener(failure);
      });
    },
    // The listener hears every failure, those before it came too.
    listen: function (listener) {
      listeners.push(listener);
      told.forEach(listener);
    },
  };
})();

var quorvaneProgramModule = (function () {
  var revision = '@QUORVANE_WASM_REVISION@';
  // A host caught between two builds is given this long to finish before
  // the page asks for the module once more.
  var retryMilliseconds = 4000;
  // The end of a module placed by the build: a custom section (id 0, its
  // length in one byte) named "quorvane build", then the SHA-256 of every
  // byte before the section.
  var buildMarkName = 'quorvane build';
  var buildMarkLength = 2 + 1 + buildMarkName.length + 32;

  function failure(kind, cause) {
    var error = new Error('quorvane.wasm: ' + kind + (cause ? ' (' + cause + ')' : ''));
    error.kind = kind;
    return error;
  }

  function hex(buffer) {
    return Array.from(new Uint8Array(buffer), function (byte) {
      return byte.toString(16).padStart(2, '0');
    }).join('');
  }
  var subtle = typeof crypto === 'object' && crypto.subtle;
  function digestOf(bytes) {
    if (subtle) return subtle.digest('SHA-256', bytes).then(hex);
    return Promise.resolve(quorvaneSha256(bytes));
  }

  // Bytes whose revision is not this script's: a whole module of this
  // program (the mark at its end holds the digest of the rest) is another
  // build's; anything else is damaged, cut or not this program's.
  function kindOfStranger(bytes) {
    var start = bytes.length - buildMarkLength;
    if (
      start < 8 ||
      bytes[start] !== 0 ||
      bytes[start + 1] !== buildMarkLength - 2 ||
      bytes[start + 2] !== buildMarkName.length
    ) {
      return Promise.resolve('broken');
    }
    var name = String.fromCharCode.apply(null, bytes.subarray(start + 3, start + 3 + buildMarkName.length));
    if (name !== buildMarkName) return Promise.resolve('broken');
    return digestOf(bytes.subarray(0, start)).then(function (digest) {
      return digest === hex(bytes.subarray(bytes.length - 32)) ? 'updated' : 'broken';
    });
  }

  function checked(bytes) {
    return digestOf(bytes).then(function (digest) {
      if (digest === revision) return bytes;
      return kindOfStranger(bytes).then(function (kind) {
        throw failure(kind, 'SHA-256 ' + digest);
      });
    });
  }

  // A body that stops before its end (the connection cut, whatever length
  // was announced) is the network's failure, not the module's.
  function whole(response) {
    return response.arrayBuffer().then(
      function (buffer) {
        return new Uint8Array(buffer);
      },
      function (reason) {
        throw failure('interrupted', reason);
      },
    );
  }

  function compiled(bytes) {
    return WebAssembly.compile(bytes).catch(function (reason) {
      // The bytes are this page's own, so a compile that fails is the
      // browser's refusal (a content security policy, a setting).
      throw failure('refused', reason);
    });
  }

  // The compile of the bytes as they come, begun at once on a copy of the
  // response; null where the browser cannot (no compileStreaming). It also
  // fails where the host does not say application/wasm; then, and
  // whenever it fails, the checked bytes are compiled whole.
  function streamedCompile(response) {
    if (typeof WebAssembly.compileStreaming !== 'function') return null;
    var streamed = WebAssembly.compileStreaming(response);
    streamed.catch(function () {});
    return streamed;
  }

  // The response's bytes checked, then the module compiled from them.
  function checkedModule(response) {
    var streamed = streamedCompile(response.clone());
    return whole(response)
      .then(checked)
      .then(function (bytes) {
        return streamed
          ? streamed.catch(function () {
              return compiled(bytes);
            })
          : compiled(bytes);
      });
  }

  var embedded = document.getElementById('quorvane-wasm');
  var fromFolder = !embedded && location.protocol === 'file:';
  var served = embedded ? null : new URL('quorvane.wasm?revision=' + revision, document.currentScript.src).href;

  // The one file's gzipped bytes: decoded at once where the browser has
  // its own base64 decoder (it passes over the text's line breaks), else
  // through a data: URL.
  function gzippedBytes(text) {
    if (typeof Uint8Array.fromBase64 !== 'function') {
      return fetch('data:application/octet-stream;base64,' + text.replace(/\s+/g, '')).then(
        function (response) {
          return response.body;
        },
        function (notBase64) {
          throw failure('broken', notBase64);
        },
      );
    }
    try {
      return Promise.resolve(new Response(Uint8Array.fromBase64(text)).body);
    } catch (notBase64) {
      return Promise.reject(failure('broken', notBase64));
    }
  }

  // Bytes that do not inflate are a damaged file, not a broken connection.
  function embeddedModule() {
    if (typeof DecompressionStream !== 'function') return Promise.reject(failure('old-browser'));
    return gzippedBytes(embedded.textContent)
      .then(function (gzipped) {
        var inflated = gzipped.pipeThrough(new DecompressionStream('gzip'));
        return checkedModule(new Response(inflated, { headers: { 'Content-Type': 'application/wasm' } }));
      })
      .catch(function (reason) {
        throw reason && reason.kind === 'interrupted' ? failure('broken', reason) : reason;
      });
  }

  function servedModule(cacheMode) {
    return fetch(served, { credentials: 'same-origin', cache: cacheMode })
      .catch(function (reason) {
        throw failure(fromFolder ? 'folder' : 'unreachable', reason);
      })
      .then(function (response) {
        // The service worker's answer when the site took a newer build
        // while this page was still loading the one before.
        if (response.status === 409) throw failure('updated', 'status 409');
        if (!response.ok) throw failure(fromFolder ? 'folder' : 'unreachable', 'status ' + response.status);
        return checkedModule(response);
      });
  }

  // A host being updated may hold the other build's module for a moment
  // only: the page asks once more, past any cache, before it gives up.
  function servedChecked() {
    return servedModule('default').catch(function (first) {
      if (first.kind !== 'updated') throw first;
      quorvaneLoadTrouble.tell(failure('updating', first.message));
      return new Promise(function (resolve) {
        setTimeout(resolve, retryMilliseconds);
      }).then(function () {
        return servedModule('reload');
      });
    });
  }

  var module =
    typeof WebAssembly !== 'object' || typeof WebAssembly.compile !== 'function'
      ? Promise.reject(failure('no-webassembly'))
      : (embedded ? embeddedModule() : servedChecked()).then(function (compiled) {
          // For the start-up measurements (bench/web/startup.cjs).
          performance.mark('quorvane module compiled');
          return compiled;
        });
  module.catch(function (reason) {
    quorvaneLoadTrouble.tell(reason && reason.kind ? reason : failure('start', reason));
  });
  return module;
})();
