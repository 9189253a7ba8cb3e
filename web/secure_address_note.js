// Over plain HTTP the browser gives the page no service worker: no offline
// copy and no install, with nothing to show for it. The page says so once,
// in a quiet line under the terminal, with the way that works anywhere.
// The page's modules import it first, so that the line is in place before
// the terminal takes the height it leaves.
(function () {
  if (window.isSecureContext || location.protocol !== 'http:') return;
  const note = document.getElementById('secure-address-note');
  note.textContent =
    'This address begins with http://, so the browser keeps no offline copy of the page and ' +
    'cannot install it: that needs a secure address, beginning with https:// (or localhost). The page in one ' +
    'file, quorvane.html, works offline anywhere.';
  note.hidden = false;
})();
