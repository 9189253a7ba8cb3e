// The page's own words are for a class of 13-year-olds: the help and each
// end sentence measured by the Flesch-Kincaid grade level (US school
// grades; a 13-year-old is in grade 7 or 8, and the limit is set lower, at
// 5, for the weaker readers of the class), with the Flesch reading ease
// beside it. Numbers and other typed examples (3, -2.5, 1e-3, 1/2) are read
// as they are and are left out of the counts; every other word is counted
// with its syllables estimated from its vowel groups.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');

const web = path.join(__dirname, '../../web');
const highestGrade = 5;

function syllables(word) {
  const lower = word.toLowerCase().replace(/[^a-z]/g, '');
  if (lower.length <= 3) return 1;
  const trimmed = lower.replace(/(?:[^laeiouy]es|[^laeiouy]ed|[^laeiouy]e)$/, '').replace(/^y/, '');
  const groups = trimmed.match(/[aeiouy]{1,2}/g);
  return Math.max(1, groups ? groups.length : 0);
}

// Sentences end at a stop, a question or an exclamation mark followed by a
// blank, and at the end of a paragraph or list item.
function readability(paragraphs) {
  let sentences = 0;
  let words = 0;
  let syllableCount = 0;
  for (const paragraph of paragraphs) {
    const pieces = paragraph.split(/[.!?]+(?=\s|$)/).filter((piece) => /[A-Za-z]/.test(piece));
    sentences += pieces.length;
    for (const piece of pieces) {
      for (const token of piece.split(/[\s,;()“”"]+/)) {
        if (!/^[A-Za-z][A-Za-z'’-]*$/.test(token)) continue;
        words += 1;
        syllableCount += token.split('-').reduce((sum, part) => sum + (part ? syllables(part) : 0), 0);
      }
    }
  }
  const perSentence = words / sentences;
  const perWord = syllableCount / words;
  return {
    grade: 0.39 * perSentence + 11.8 * perWord - 15.59,
    ease: 206.835 - 1.015 * perSentence - 84.6 * perWord,
    words,
    sentences,
  };
}

function helpParagraphs() {
  const html = fs.readFileSync(path.join(web, 'index.html'), 'utf8');
  const help = /<details id="help"[^>]*>([\s\S]*?)<\/details>/.exec(html)[1];
  const paragraphs = [];
  for (const [, inner] of help.matchAll(/<(?:p|li)\b[^>]*>([\s\S]*?)<\/(?:p|li)>/g)) {
    paragraphs.push(
      inner
        .replace(/<[^>]+>/g, '')
        .replace(/\s+/g, ' ')
        .trim(),
    );
  }
  return paragraphs;
}

// The page's module of end words, which imports nothing.
async function endWords() {
  const source = fs.readFileSync(path.join(web, 'end_words.js'), 'utf8');
  return (await import(`data:text/javascript,${encodeURIComponent(source)}`)).endWords;
}

const figure = ({ grade, ease, words, sentences }) =>
  `grade ${grade.toFixed(1)}, reading ease ${ease.toFixed(0)} (${words} words, ${sentences} sentences)`;

test('the syllable estimate on words whose count is known', () => {
  const known = {
    line: 1,
    slope: 1,
    point: 1,
    number: 2,
    answer: 2,
    program: 2,
    terminal: 3,
    decimal: 3,
    fraction: 2,
    capital: 3,
    question: 2,
    equation: 3,
    intercept: 3,
    different: 3,
  };
  for (const [word, count] of Object.entries(known)) assert.equal(syllables(word), count, word);
});

test(`the help reads at grade ${highestGrade} or below`, (t) => {
  const paragraphs = helpParagraphs();
  assert.ok(paragraphs.length > 10, 'the help was found');
  const measured = readability(paragraphs);
  t.diagnostic(`the help: ${figure(measured)}`);
  assert.ok(measured.grade <= highestGrade, figure(measured));
});

test(`each end sentence reads at grade ${highestGrade} or below, the exit code after it`, async (t) => {
  const words = await endWords();
  for (const code of [0, 106, 200, 205, 207, 216]) {
    const measured = readability([words(code)]);
    t.diagnostic(`exit code ${code}: ${figure(measured)}`);
    assert.ok(measured.grade <= highestGrade, `${code}: ${figure(measured)}: ${words(code)}`);
    assert.ok(!/exit code/i.test(words(code)), 'the code is said after the sentence, not in it');
  }
});

test('the 205 sentence is true of a huge number and of a huge slope from ordinary ones', async () => {
  const said = (await endWords())(205);
  for (const part of ['1e400', 'slope', '1e-320', '1e300']) assert.ok(said.includes(part), part);
  assert.ok(!/larger than about 1\.8E\+308/.test(said));
});
