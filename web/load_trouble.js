// Words in place of a blank terminal when the program cannot start: what
// happened and what to do, in the alert above the terminal. (With scripts
// turned off the page's <noscript> says it.) Every failure on the way to a
// running program comes here (program_loader.js, program_instance.js).
import { quorvaneLoadTrouble, quorvaneProgramModule } from './program.js';

(function () {
  const singleFile =
    'Or use quorvane.html, the whole page in one file (ask whoever gave you this page for it). ' +
    'It needs no web server and no network.';
  const words = {
    folder:
      'The program cannot start: this page was opened from a folder (its address begins with file://), ' +
      'and a browser does not let a page opened that way read the program\u2019s file, quorvane.wasm, beside it. ' +
      `${singleFile} Or put this folder on a web server (or run one in it, for example ` +
      '\u201Cpython3 -m http.server\u201D, and open http://localhost:8000/).',
    unreachable:
      'The program cannot start. Its file, quorvane.wasm, did not come from the web server. ' +
      `Check the connection, then reload the page. ${singleFile}`,
    interrupted:
      'The program cannot start. The connection broke while the program was loading. ' +
      'Check the connection (the Wi-Fi or the cable), then reload the page.',
    updating:
      'The program cannot start yet. The website is being updated right now. ' +
      'The page tries once more by itself in a few seconds.',
    updated:
      'The program cannot start yet. The website is being updated right now. ' + 'Wait a minute, then reload the page.',
    broken:
      'The program cannot start. Its file, quorvane.wasm, is damaged, or it is another program\u2019s. ' +
      'The page did not run it. Reload the page. If that does not help, tell whoever looks after the website: ' +
      'its files need copying again.',
    'no-webassembly':
      'The program cannot start: this browser runs no WebAssembly, which the program is made of; ' +
      'it may be turned off by a setting or by the school\u2019s policy. Open the page in a current browser, ' +
      'or ask whoever looks after this device to allow WebAssembly.',
    'old-browser':
      'The program cannot start. This browser is too old to unpack the program in this file. ' +
      'Open the page in a current browser.',
    refused:
      'The program cannot start. This browser refuses to run its WebAssembly here, because of a setting ' +
      'or a policy (the school\u2019s, perhaps). Ask whoever looks after this device to allow WebAssembly for ' +
      'this page, or open it in another browser.',
    start:
      'The program could not start in this tab. The browser stopped it, perhaps for lack of memory. ' +
      'Close some other tabs, then reload the page.',
    script:
      'The program cannot start: one of the page\u2019s files did not load. Reload the page; if that does ' +
      `not help, copy every file of the site again. ${singleFile}`,
  };

  const trouble = document.getElementById('load-trouble');
  function show(kind) {
    trouble.textContent = words[kind] || words.script;
    trouble.hidden = false;
  }

  // The program's script did not run, or the page's did not open its
  // terminal.
  if (typeof quorvaneLoadTrouble === 'undefined' || !document.querySelector('#terminal .xterm')) {
    show('script');
    return;
  }
  quorvaneLoadTrouble.listen((failure) => show(failure.kind));
  // A second try that brought the module takes the words away.
  quorvaneProgramModule.then(
    () => {
      trouble.hidden = true;
    },
    () => {},
  );
})();
