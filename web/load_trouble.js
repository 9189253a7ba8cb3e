// Words in place of a blank terminal when the program cannot start: what
// happened and what to do, in the alert above the terminal. (With scripts
// turned off the page's <noscript> says it.)
import { quorvaneProgramModule } from './program.js';

(function () {
  const singleFile = 'use quorvane.html, the whole page in one file (ask whoever gave you this folder for it), ' +
    'which needs no web server and no network';
  const words = {
    folder: 'The program cannot start: this page was opened from a folder (its address begins with file://), ' +
      'and a browser does not let a page opened that way read the program\u2019s file, quorvane.wasm, beside it. ' +
      `Either ${singleFile}, or put this folder on a web server (or run one in it, for example ` +
      '\u201Cpython3 -m http.server\u201D, and open http://localhost:8000/).',
    unreachable: 'The program cannot start: its file, quorvane.wasm, did not arrive from the web server. ' +
      `Check the connection and reload the page, or ${singleFile}.`,
    'no-webassembly': 'The program cannot start: this browser runs no WebAssembly, which the program is made of; ' +
      'it may be turned off by a setting or by the school\u2019s policy. Open the page in a current browser, ' +
      'or ask whoever looks after this device to allow WebAssembly.',
    refused: 'The program cannot start: this browser refuses to run its WebAssembly here, because of a setting ' +
      'or a policy (the school\u2019s, perhaps). Ask whoever looks after this device to allow WebAssembly for ' +
      'this page, or open it in another browser.',
    broken: 'The program cannot start: its file, quorvane.wasm, is damaged or is not this page\u2019s. ' +
      'Reload the page; if that does not help, copy every file of the site again.',
    updated: 'The program cannot start: a newer version of the site came in while this page was loading. ' +
      'Reload the page.',
    script: 'The program cannot start: one of the page\u2019s files did not load. Reload the page; if that does ' +
      `not help, copy every file of the site again, or ${singleFile}.`,
  };

  const trouble = document.getElementById('load-trouble');
  function show(kind) {
    trouble.textContent = words[kind] || words.script;
    trouble.hidden = false;
  }

  // The program's script did not run, or the page's did not open its
  // terminal.
  if (typeof quorvaneProgramModule === 'undefined' || !document.querySelector('#terminal .xterm')) {
    show('script');
    return;
  }
  quorvaneProgramModule.catch((failure) => show(failure.kind));
})();
