// The Node.js program's standard output when it is not a plain blocking
// pipe: one a parent made non-blocking, one whose reader goes away, and one
// closed before the start. A named pipe stands for the parent's pipe.
'use strict';

const { spawn, spawnSync, execFileSync } = require('node:child_process');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const { test, after } = require('node:test');

const program = process.env.QUORVANE_NODE_PROGRAM;
const native = process.env.QUORVANE_NATIVE_PROGRAM;

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvane-node-output-'));
after(() => fs.rmSync(scratch, { recursive: true, force: true }));

// Enough cycles to fill a pipe many times over, then the normal end.
const cycle = 'y\n1\n5\n3\n9\n';
const input = (cycle + 'y\n').repeat(20000) + cycle + 'n\n\n';

const setNonBlocking =
  'fcntl(STDOUT, F_SETFL, fcntl(STDOUT, F_GETFL, 0) | O_NONBLOCK) or die "fcntl: $!"; exec @ARGV or die "exec: $!"';

let fifoCount = 0;
function makeFifo() {
  const fifo = path.join(scratch, `out${fifoCount++}`);
  execFileSync('mkfifo', [fifo]);
  return fifo;
}

// Runs the program with its standard output on a named pipe; the reader
// waits `pauseMilliseconds` before it reads (the program meets a full pipe),
// then reads every byte, or only `readLimit` bytes before it closes its end.
function runOnPipe({ nonBlocking, pauseMilliseconds, readLimit }) {
  const fifo = makeFifo();
  const { O_RDONLY, O_WRONLY, O_NONBLOCK } = fs.constants;
  const readEnd = fs.openSync(fifo, O_RDONLY | O_NONBLOCK);
  const writeEnd = fs.openSync(fifo, O_WRONLY);
  // Node.js makes a child's standard descriptors blocking as it starts it,
  // so a parent of its own sets the flag: perl (always there on Debian).
  const parent = nonBlocking
    ? ['perl', ['-MFcntl', '-e', setNonBlocking, process.execPath, program]]
    : [process.execPath, [program]];
  const child = spawn(parent[0], parent[1], { stdio: ['pipe', writeEnd, 'pipe'] });
  fs.closeSync(writeEnd);
  child.stdin.on('error', () => {}); // a program that ended early takes no more
  child.stdin.end(input);
  let errors = '';
  child.stderr.on('data', (chunk) => {
    errors += chunk;
  });

  return new Promise((resolve) => {
    const chunks = [];
    let received = 0;
    let output = null;
    let status = null;
    const finish = () => {
      if (output !== null && status !== null) resolve({ output, status, errors });
    };
    child.on('exit', (code, signal) => {
      status = signal === null ? code : signal;
      finish();
    });
    // Nothing reads the pipe until the pause is over: a socket reads as
    // soon as it is made.
    setTimeout(() => readAll(), pauseMilliseconds);
    function readAll() {
      const reader = new net.Socket({ fd: readEnd, readable: true, writable: false });
      reader.on('data', (chunk) => {
        chunks.push(chunk);
        received += chunk.length;
        if (readLimit !== undefined && received >= readLimit) reader.destroy();
      });
      reader.on('error', () => {});
      reader.on('close', () => {
        output = Buffer.concat(chunks);
        finish();
      });
    }
  });
}

function nativeOutput() {
  const run = spawnSync(native, [], { input, maxBuffer: 64 * 1024 * 1024 });
  assert.equal(run.status, 0);
  return run.stdout;
}

test('a non-blocking pipe gets every byte, and the run ends with 0', async () => {
  const run = await runOnPipe({ nonBlocking: true, pauseMilliseconds: 1500 });
  assert.equal(run.errors, '');
  assert.equal(run.status, 0);
  const expected = nativeOutput();
  assert.equal(run.output.length, expected.length);
  assert.ok(run.output.equals(expected), 'the same bytes as the native program');
});

// The reader leaves while the program waits for room in a full pipe.
for (const nonBlocking of [true, false]) {
  test(`a reader that goes away ends the run with 101 (${nonBlocking ? 'non-blocking' : 'blocking'} pipe)`, async () => {
    const run = await runOnPipe({ nonBlocking, pauseMilliseconds: 1500, readLimit: 1000 });
    assert.equal(run.status, 101);
    assert.equal(run.errors, '');
  });
}

// Node.js puts /dev/null in place of a closed standard output before the
// program starts, so the program cannot tell: the run ends as it would
// with output going to /dev/null. The README's platform table says so.
test('a closed standard output is /dev/null to the program', () => {
  const run = spawnSync('sh', ['-c', 'exec "$0" "$1" >&-', process.execPath, program], { input: cycle + 'n\n\n' });
  assert.equal(run.status, 0);
  const nativeRun = spawnSync('sh', ['-c', 'exec "$0" >&-', native], { input: cycle + 'n\n\n' });
  assert.equal(nativeRun.status, 101, 'the native program, which can tell');
});
