// The floor of the start-up measurement: the page's own widget set up as
// the page sets it up, and the banner's text written into it at once, with
// no program. What the program's page takes beyond this is the program's.
// The bench writes the texts in (startup.cjs).
'use strict';

(function () {
  const terminal = new Terminal({ screenReaderMode: true, cursorBlink: true, scrollback: 1000 });
  const fit = new FitAddon.FitAddon();
  terminal.loadAddon(fit);
  terminal.open(document.getElementById('terminal'));
  fit.fit();
  createLinePicture(document.getElementById('line-picture'));
  terminal.write(/* the banner */ '');
  terminal.focus();
  window.quorvaneTerminal = terminal;
  // The served floor works offline as the site does.
  if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol)) {
    window.addEventListener('load', () => navigator.serviceWorker.register('service-worker.js'));
  }
})();
