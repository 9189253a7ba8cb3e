// A table of point pairs for the picture: the ones a class found wanting,
// points near the axes, points close together, huge and tiny values,
// vertical and horizontal lines, and a spread of ordinary ones. Each
// coordinate's text stands for the program's label: fixed point with the
// decimals that tell the two values of an axis apart, and the exponent form
// the program uses for very large values.
'use strict';

function fixedText(value, decimals) {
  return Math.abs(value) >= 1e15
    ? ` ${value
        .toExponential(14)
        .replace(/e([+-])(\d+)$/, (all, sign, digits) => `E${sign}${digits.padStart(3, '0')}`)
        .toUpperCase()}`.replace(' -', '-')
    : value.toFixed(decimals);
}

function axisTexts(one, other) {
  for (let decimals = 2; ; decimals += 1) {
    const texts = [fixedText(one, decimals), fixedText(other, decimals)];
    const zero = (text, value) => value !== 0 && !/[1-9]/.test(text);
    const hides = (one !== other && texts[0] === texts[1]) || zero(texts[0], one) || zero(texts[1], other);
    if (!hides || decimals >= 15) return texts;
  }
}

function pair(x1, y1, x2, y2, what = 'a pair') {
  const [x1Text, x2Text] = axisTexts(x1, x2);
  const [y1Text, y2Text] = axisTexts(y1, y2);
  return {
    what,
    first: { x: x1, y: y1, xText: x1Text, yText: y1Text },
    second: { x: x2, y: y2, xText: x2Text, yText: y2Text },
  };
}

const foundWanting = [
  pair(-4, -3, 5, -2, 'zoom pushed both out'),
  pair(2, 1, 2, 5, 'a vertical line zoomed'),
  pair(1, 5, 3, 9, 'out after two zooms'),
  pair(0, 0, 3, 1, 'none in view after one zoom'),
  pair(123, 5, 3, 9, 'the intercept word over a label'),
  pair(0.5, 3, 10, 2, 'the intercept word over a label'),
  pair(0, 5, 1, 5, 'the intercept is a point'),
  pair(0, 4, 2, 0, 'the intercept is a point'),
  pair(1e-5, 2e-7, 3e-9, 4.5e-12, 'tiny values'),
  pair(123456789.123, 5, 123456789.124, 6, 'close points far out'),
];

function table() {
  const pairs = [...foundWanting];
  for (const near of [0, 1e-3, 0.05, -0.2, 0.5]) {
    pairs.push(
      pair(near, 3, 5, near, 'near both axes'),
      pair(near, -2, near + 0.5, 4, 'near the y-axis'),
      pair(-6, near, 6, -near, 'near the x-axis'),
      pair(near, near, 1, 1, 'near the origin'),
    );
  }
  for (const apart of [1e-3, 1e-2, 0.1, 0.4]) {
    pairs.push(
      pair(5, 5, 5 + apart, 5 + apart, 'close'),
      pair(5, 5, 5 + apart, 5, 'close, level'),
      pair(5, 5, 5, 5 + apart, 'close, upright'),
      pair(0, 0, apart, -apart, 'close at the origin'),
      pair(-3, 7, -3 - apart, 7 + 2 * apart, 'close, steep'),
    );
  }
  pairs.push(
    pair(1e300, 2e300, 1, 1, 'huge'),
    pair(-1.7e308, 1.7e308, 1.7e308, -1.7e308, 'the largest'),
    pair(1e15, 1e15, 1e15 + 2, 1e15 + 2, 'huge and close'),
    pair(1e-300, 0, 2e-300, 1e-300, 'the tiniest'),
    pair(3e7, -5e7, -2e7, 4e7, 'large'),
    pair(1e-9, 1e-9, 2e-9, -3e-9, 'tiny and apart'),
    pair(7, 7, 7, 7, 'one point'),
    pair(0, 0, 0, 0, 'the origin twice'),
    pair(1e300, -1e300, 1e300, -1e300, 'one huge point'),
  );
  for (const x of [-3, 0, 0.01, 7, 1e10]) {
    pairs.push(
      pair(x, 1, x, 7, 'vertical'),
      pair(x, -4, x, -1, 'vertical, below'),
      pair(x, 0, x, 0.001, 'vertical, short'),
    );
  }
  for (const y of [-3, 0, 0.01, 7, 1e10]) {
    pairs.push(
      pair(1, y, 3, y, 'horizontal'),
      pair(-9, y, -2, y, 'horizontal, left'),
      pair(0, y, 0.001, y, 'horizontal, short'),
    );
  }
  // A spread of ordinary pairs, the same each run.
  const values = [-1000, -42, -7, -1, -0.25, 0, 0.5, 1, 3, 9, 42, 1e6];
  let seed = 12345;
  const next = () => {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return values[seed % values.length];
  };
  while (pairs.length < 300) pairs.push(pair(next(), next(), next(), next(), 'spread'));
  return pairs;
}

module.exports = { table, foundWanting, pair };
