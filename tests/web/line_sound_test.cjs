// The line heard, rendered offline in Chromium (OfflineAudioContext) from
// the picture's own account of what it drew, and read back window by
// window: the pitch from the zero crossings, the loudness, the waveform's
// crest (a sine's peak is 1.41 times its loudness, a triangle's 1.73), and
// the clicks, which jump from sample to sample as no tone does.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');

const { pictureAlone } = require('./page_session.cjs');
const { pair } = require('./picture_table.cjs');

let page;
pictureAlone((opened) => {
  page = opened;
});

const windowSeconds = 0.04;

// Runs in the page: draws the pair, renders its sound and reads it back.
async function heardInPage({ one, windowSeconds }) {
  window.picture.draw({ first: one.first, second: one.second, caption: 'c' });
  const sound = window.picture.sound();
  const rate = 44100;
  const context = new OfflineAudioContext(1, Math.ceil(rate * 3.2), rate);
  const seconds = window.lineSound.schedule(context, sound, 0);
  const samples = (await context.startRendering()).getChannelData(0);
  const size = Math.round(rate * windowSeconds);
  const windows = [];
  for (let start = 0; start + size <= samples.length; start += size) {
    let squares = 0;
    let peak = 0;
    let jump = 0;
    const crossings = [];
    for (let index = start; index < start + size; index++) {
      const value = samples[index];
      squares += value * value;
      peak = Math.max(peak, Math.abs(value));
      if (index > start) {
        const previous = samples[index - 1];
        jump = Math.max(jump, Math.abs(value - previous));
        if (previous < 0 && value >= 0) crossings.push(index - 1 + previous / (previous - value));
      }
    }
    const loudness = Math.sqrt(squares / size);
    const pitch =
      crossings.length > 2 ? ((crossings.length - 1) * rate) / (crossings[crossings.length - 1] - crossings[0]) : 0;
    windows.push({ at: start / rate, loudness, pitch, crest: loudness > 0 ? peak / loudness : 0, click: jump > 0.3 });
  }
  const plot = sound.plot;
  const markTimes = sound.marks.map((mark) =>
    sound.kind === 'vertical'
      ? ((plot.top + plot.height - mark.y) / plot.height) * 3
      : ((mark.x - plot.left) / plot.width) * 3,
  );
  return { seconds, windows, markTimes };
}

async function heard(one) {
  return page.evaluate(heardInPage, { one, windowSeconds });
}

// The windows where a tone sounds throughout and no click falls.
function toneWindows(windows) {
  return windows.filter(
    (one, index) =>
      one.loudness > 0.05 &&
      !one.click &&
      !(windows[index + 1] || {}).click &&
      !(windows[index - 1] || {}).click &&
      index > 0 &&
      windows[index - 1].loudness > 0.05 &&
      windows[index + 1] &&
      windows[index + 1].loudness > 0.05,
  );
}

function track(windows) {
  return toneWindows(windows)
    .map((one) => `${one.at.toFixed(2)} s ${Math.round(one.pitch)} Hz`)
    .join(', ');
}

function clicksAtMarks(result) {
  for (const time of result.markTimes) {
    const near = result.windows.filter((one) => Math.abs(one.at + windowSeconds / 2 - time) <= windowSeconds);
    assert.ok(
      near.some((one) => one.click),
      `a click at ${time.toFixed(3)} s`,
    );
  }
  const clicks = result.windows.filter((one, index) => one.click && !(result.windows[index - 1] || {}).click);
  assert.ok(clicks.length <= result.markTimes.length, 'no click but at the marks');
}

test('a rising line rises in pitch, a click at each point and at the y-intercept', async (t) => {
  const result = await heard(pair(1, 5, 3, 9));
  const tones = toneWindows(result.windows);
  t.diagnostic(`rising (1, 5)-(3, 9): ${track(result.windows)}`);
  assert.ok(tones.length > 20);
  tones.slice(1).forEach((one, index) => assert.ok(one.pitch > tones[index].pitch, `rising at ${one.at} s`));
  assert.ok(tones[tones.length - 1].pitch / tones[0].pitch > 1.5, 'by more than a fifth');
  // The line comes into view below the x-axis and crosses it before the
  // y-intercept.
  const [, , intercept] = result.markTimes;
  assert.ok(
    tones.filter((one) => one.at > intercept).every((one) => one.crest < 1.55),
    'above the x-axis, the sine voice',
  );
  assert.equal(result.markTimes.length, 3);
  clicksAtMarks(result);
});

test('a falling line falls in pitch and changes its voice where it goes below the x-axis', async (t) => {
  const result = await heard(pair(0, 4, 4, -4));
  const tones = toneWindows(result.windows);
  t.diagnostic(`falling (0, 4)-(4, -4): ${track(result.windows)}`);
  tones.slice(1).forEach((one, index) => assert.ok(one.pitch < tones[index].pitch, `falling at ${one.at} s`));
  // Halfway between the two points, at x = 2.
  const crossing = (result.markTimes[0] + result.markTimes[1]) / 2;
  const above = tones.filter((one) => one.at + windowSeconds < crossing - windowSeconds);
  const below = tones.filter((one) => one.at > crossing + windowSeconds);
  assert.ok(above.length > 5 && below.length > 3, `${above.length} windows above, ${below.length} below`);
  assert.ok(
    above.every((one) => one.crest < 1.55),
    'a sine above',
  );
  assert.ok(
    below.every((one) => one.crest > 1.6),
    'a triangle below',
  );
  clicksAtMarks(result);
});

test('a horizontal line keeps one pitch', async (t) => {
  const result = await heard(pair(1, 5, 3, 5));
  const tones = toneWindows(result.windows);
  t.diagnostic(`horizontal (1, 5)-(3, 5): ${track(result.windows)}`);
  assert.ok(tones.length > 40, 'across the whole view');
  const pitches = tones.map((one) => one.pitch).sort((one, other) => one - other);
  assert.ok(pitches[pitches.length - 1] / pitches[0] < 1.01, `${pitches[0]} to ${pitches[pitches.length - 1]}`);
  clicksAtMarks(result);
});

test('a vertical line is its own sound: a glide from the lowest pitch to the highest, pulsing', async (t) => {
  const result = await heard(pair(2, 1, 2, 7));
  const tones = toneWindows(result.windows);
  t.diagnostic(`vertical (2, 1)-(2, 7): ${track(result.windows)}`);
  tones.slice(1).forEach((one, index) => assert.ok(one.pitch > tones[index].pitch, `rising at ${one.at} s`));
  assert.ok(tones[0].pitch < 250 && tones[tones.length - 1].pitch > 780, 'from the bottom of the view to its top');
  const loudness = tones.map((one) => one.loudness);
  assert.ok(Math.max(...loudness) / Math.min(...loudness) > 1.5, 'the loudness pulses');
  const sloped = toneWindows((await heard(pair(1, 5, 9, 6))).windows).map((one) => one.loudness);
  assert.ok(Math.max(...sloped) / Math.min(...sloped) < 1.2, 'where a sloped line does not');
  clicksAtMarks(result);
});
