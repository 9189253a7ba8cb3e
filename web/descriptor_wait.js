// The wait for a descriptor another program made non-blocking, in the
// Node.js program and the page alike (src/console/descriptors/web/).
mergeInto(LibraryManager.library, {
  // Parks the thread in Atomics.wait for a millisecond, asleep, not
  // spinning; 0 where it cannot: a page's main thread may not wait, and a
  // page without cross-origin isolation has no shared memory.
  quorvane_sleep_one_millisecond__sig: 'i',
  quorvane_sleep_one_millisecond: function () {
    try {
      Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, 1);
      return 1;
    } catch (cannotWait) {
      return 0;
    }
  },
});
