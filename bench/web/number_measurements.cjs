// The Node.js build's rendering and conversion beside JavaScript's own
// Number.prototype.toFixed and parseFloat on the same values and tokens:
// different digits, the same job, what a page would use instead. Each
// figure is in nanoseconds of the process's CPU time per value, the median
// of 5 timings, each of as many rounds over a whole class (1,024 values or
// tokens) as fill a tenth of a second, after a warm-up; CPU time, since a
// busy machine disturbs it far less than the time on the clock.
//
//   node bench/web/number_measurements.cjs [build-web/numbers_module.cjs]
'use strict';

const path = require('node:path');

const modulePath = path.resolve(process.argv[2] || path.join(__dirname, '../../build-web/numbers_module.cjs'));
const repetitions = 5;
const leastTimingMicroseconds = 100000;

function median(values) {
  const sorted = values.slice().sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function cpuMicroseconds() {
  const { user, system } = process.cpuUsage();
  return user + system;
}

// Nanoseconds of CPU time per item, median of the repetitions; run(rounds)
// goes over the whole class that many times.
function timed(items, run) {
  let rounds = 1;
  for (;;) {
    const started = cpuMicroseconds();
    run(rounds);
    if (cpuMicroseconds() - started >= leastTimingMicroseconds / 4) break;
    rounds *= 2;
  }
  rounds *= 4;
  const each = [];
  for (let i = 0; i < repetitions; i += 1) {
    const started = cpuMicroseconds();
    run(rounds);
    each.push(((cpuMicroseconds() - started) * 1000) / (rounds * items));
  }
  return median(each);
}

function row(name, own, javascript) {
  return (
    `${name.padEnd(24)} ${own.toFixed(1).padStart(9)} ns ${javascript.toFixed(1).padStart(9)} ns ` +
    `${(javascript / own).toFixed(2).padStart(10)}x`
  );
}

async function main() {
  const createModule = require(modulePath);
  const wasm = await createModule();
  const count = wasm._values_in_class();
  let keep = 0;

  console.log(
    `${'case'.padEnd(24)} ${'quorvane'.padStart(12)} ${'toFixed'.padStart(12)} ${'toFixed/own'.padStart(11)}`,
  );
  for (let c = 0; c < wasm._value_class_count(); c += 1) {
    const name = wasm.UTF8ToString(wasm._value_class_name(c));
    const values = Array.from(new Float64Array(wasm.HEAPF64.buffer, wasm._class_values(c), count));
    for (const decimals of [2, 3, 4]) {
      const own = timed(count, (rounds) => {
        keep += wasm._render_class(c, decimals, rounds);
      });
      const javascript = timed(count, (rounds) => {
        for (let round = 0; round < rounds; round += 1) {
          for (const value of values) keep += value.toFixed(decimals).length;
        }
      });
      console.log(row(`${name}/${decimals}`, own, javascript));
    }
  }

  console.log(
    `\n${'case'.padEnd(24)} ${'quorvane'.padStart(12)} ${'parseFloat'.padStart(12)} ${'parseFloat/own'.padStart(11)}`,
  );
  for (let c = 0; c < wasm._token_class_count_of(); c += 1) {
    const name = wasm.UTF8ToString(wasm._token_class_name(c));
    const tokens = [];
    for (let i = 0; i < wasm._tokens_in_class(c); i += 1) tokens.push(wasm.UTF8ToString(wasm._class_token(c, i)));
    const own = timed(tokens.length, (rounds) => {
      keep += wasm._convert_class(c, rounds);
    });
    const javascript = timed(tokens.length, (rounds) => {
      for (let round = 0; round < rounds; round += 1) {
        for (const token of tokens) keep += parseFloat(token) === 0 ? 0 : 1;
      }
    });
    console.log(row(name, own, javascript));
  }
  if (Number.isNaN(keep)) console.log('');
}

main();
