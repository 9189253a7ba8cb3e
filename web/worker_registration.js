// The served site after its first visit: its service worker keeps every
// file of one build, so the page opens with no network and can be
// installed. Registered once the program has its module and the page has
// loaded: nothing of it stands before the first display.
//
// A newer build found on a visit is fetched whole by its own worker, which
// then waits. This page asks it to take over as soon as its own program is
// compiled: from then on it needs nothing more from its site (a restart is
// an instance of the module it has). The worker does when this is the
// site's one open page, so the next visit opens the new build; with other
// pages open it waits until they close, so that none is left with files
// of two builds.
import { quorvaneProgramModule } from './program.js';

(function () {
  if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) return;

  function handOver(registration) {
    const waiting = registration.waiting;
    if (waiting) waiting.postMessage('take over');
  }

  function register() {
    navigator.serviceWorker.register('service-worker.js').then(
      (registration) => {
        handOver(registration);
        registration.addEventListener('updatefound', () => {
          const installing = registration.installing;
          installing.addEventListener('statechange', () => {
            if (installing.state === 'installed') handOver(registration);
          });
        });
      },
      () => {
        // Without a worker the site still runs, only not offline.
      },
    );
  }

  const loaded = new Promise((resolve) => {
    if (document.readyState === 'complete') resolve();
    else window.addEventListener('load', resolve, { once: true });
  });
  Promise.all([quorvaneProgramModule, loaded]).then(
    () => setTimeout(register, 0),
    () => {},
  );
})();
