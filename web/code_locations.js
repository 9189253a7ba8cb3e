// Code locations for the run-time error report, in the page and under
// Node.js alike: the engine's own stack trace names each WebAssembly frame
// with its offset in the module's bytes, the same on every run of the
// same module.
mergeInto(LibraryManager.library, {
  $wasmFrameOffsets: function () {
    var limit = Error.stackTraceLimit;
    Error.stackTraceLimit = Infinity;
    var lines = new Error().stack.split('\n');
    Error.stackTraceLimit = limit;
    var offsets = [];
    for (var i = 0; i < lines.length; i++) {
      var found = /\bwasm-function\[\d+\]:0x([0-9a-f]+)/.exec(lines[i]);
      if (found) offsets.push(parseInt(found[1], 16));
    }
    return offsets;
  },

  // Innermost first, from the caller of the routine that asks; gives how
  // many were stored.
  quorvane_code_locations__deps: ['$wasmFrameOffsets'],
  quorvane_code_locations__sig: 'iii',
  quorvane_code_locations: function (locations, capacity) {
    var offsets = wasmFrameOffsets().slice(1, 1 + capacity);
    for (var i = 0; i < offsets.length; i++) HEAPU32[(locations >> 2) + i] = offsets[i];
    return offsets.length;
  },

  // __builtin_return_address: a location in the caller of the frame that
  // asks (level 0), or further out.
  emscripten_return_address__deps: ['$wasmFrameOffsets'],
  emscripten_return_address: function (level) {
    var offsets = wasmFrameOffsets();
    return level + 1 < offsets.length ? offsets[level + 1] : 0;
  },
});
