// SHA-256 of the program's module, for the one browser that has no digest
// of its own here: a page served over plain HTTP from a host other than
// localhost is not a secure context, and has no crypto.subtle. The page
// checks every module it runs against the revision its script names, so
// the school's plain web space gets the same check, only done here.
//
// The algorithm as FIPS 180-4 states it, on whole 32-bit words: the
// message padded with a 1 bit, zeros and its length in bits, then each
// 64-byte block mixed into the eight words of the state. Every operation
// is exact in JavaScript: `| 0` and `>>> 0` keep each sum a 32-bit word.
var quorvaneSha256 = (function () {
  // The first 32 bits of the fractional parts of the cube roots of the
  // first 64 primes.
  var roundConstants = new Int32Array([
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5, 0xd807aa98,
    0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786,
    0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8,
    0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13,
    0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819,
    0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a,
    0x5b9cca4f, 0x682e6ff3, 0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7,
    0xc67178f2,
  ]);
  // The first 32 bits of the fractional parts of the square roots of the
  // first 8 primes.
  var initialState = [0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19];

  function rotated(word, by) {
    return (word >>> by) | (word << (32 - by));
  }

  function mixBlock(state, schedule, bytes, at) {
    for (var i = 0; i < 16; i++, at += 4) {
      schedule[i] = (bytes[at] << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3];
    }
    for (i = 16; i < 64; i++) {
      var before2 = schedule[i - 2];
      var before15 = schedule[i - 15];
      var sigma1 = rotated(before2, 17) ^ rotated(before2, 19) ^ (before2 >>> 10);
      var sigma0 = rotated(before15, 7) ^ rotated(before15, 18) ^ (before15 >>> 3);
      schedule[i] = (sigma1 + schedule[i - 7] + sigma0 + schedule[i - 16]) | 0;
    }
    var a = state[0],
      b = state[1],
      c = state[2],
      d = state[3];
    var e = state[4],
      f = state[5],
      g = state[6],
      h = state[7];
    for (i = 0; i < 64; i++) {
      var sum1 = rotated(e, 6) ^ rotated(e, 11) ^ rotated(e, 25);
      var choice = (e & f) ^ (~e & g);
      var first = (h + sum1 + choice + roundConstants[i] + schedule[i]) | 0;
      var sum0 = rotated(a, 2) ^ rotated(a, 13) ^ rotated(a, 22);
      var majority = (a & b) ^ (a & c) ^ (b & c);
      var second = (sum0 + majority) | 0;
      h = g;
      g = f;
      f = e;
      e = (d + first) | 0;
      d = c;
      c = b;
      b = a;
      a = (first + second) | 0;
    }
    state[0] = (state[0] + a) | 0;
    state[1] = (state[1] + b) | 0;
    state[2] = (state[2] + c) | 0;
    state[3] = (state[3] + d) | 0;
    state[4] = (state[4] + e) | 0;
    state[5] = (state[5] + f) | 0;
    state[6] = (state[6] + g) | 0;
    state[7] = (state[7] + h) | 0;
  }

  // The digest of the bytes (a Uint8Array), in lowercase hex.
  return function (bytes) {
    var state = new Int32Array(initialState);
    var schedule = new Int32Array(64);
    var whole = bytes.length - (bytes.length % 64);
    for (var at = 0; at < whole; at += 64) mixBlock(state, schedule, bytes, at);
    // The last bytes, the 1 bit, the zeros and the length in bits as a
    // 64-bit big-endian number: one block, or two when the length does
    // not fit after the bytes.
    var tail = new Uint8Array(bytes.length % 64 < 56 ? 64 : 128);
    tail.set(bytes.subarray(whole));
    tail[bytes.length % 64] = 0x80;
    var bits = bytes.length * 8;
    var high = Math.floor(bits / 0x100000000);
    for (var i = 0; i < 4; i++) {
      tail[tail.length - 1 - i] = (bits >>> (8 * i)) & 0xff;
      tail[tail.length - 5 - i] = (high >>> (8 * i)) & 0xff;
    }
    for (at = 0; at < tail.length; at += 64) mixBlock(state, schedule, tail, at);
    var hex = '';
    for (i = 0; i < 8; i++) hex += (state[i] >>> 0).toString(16).padStart(8, '0');
    return hex;
  };
})();
