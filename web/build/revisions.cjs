// The revision of a file: the SHA-256 of its bytes, in hex. The service
// worker checks what it fetches against it with the same digest.
'use strict';

const crypto = require('node:crypto');

function revisionOf(bytes) {
  return crypto.createHash('sha256').update(bytes).digest('hex');
}

module.exports = { revisionOf };
