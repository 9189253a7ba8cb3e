// The floor site's service worker, registered after the load as the site's
// is, so that the floor opens offline too (bench/web/startup.cjs).
if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol)) {
  window.addEventListener('load', () => navigator.serviceWorker.register('service-worker.js'));
}
