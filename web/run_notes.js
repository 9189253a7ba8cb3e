// The sentences under the terminal that say what the program did with the
// last answers: that a line held more than the number the program read from
// it (the program tells the page what it took; the page never cuts a line
// itself), and that after the last answer the program waits for Enter.
// One sentence at a time, the latest, in room kept for it under the
// terminal, so that a sentence coming or going does not resize the
// terminal in the middle of a run.

// What ended the number: a gap the reader sees, and its name.
function gapName(character) {
  if (character === ' ') return 'space';
  if (character === '\t') return 'Tab';
  return 'gap';
}

// A line as the sentence shows it: a Tab as the Tab key's sign, with its
// name for a screen reader; other control characters as their pictures.
function shownLine(text) {
  const code = document.createElement('code');
  for (const piece of text.split(/(\t)/)) {
    if (piece === '\t') {
      const sign = document.createElement('span');
      sign.setAttribute('aria-hidden', 'true');
      sign.textContent = '⇥';
      const name = document.createElement('span');
      name.className = 'visually-hidden';
      name.textContent = ' Tab ';
      code.append(sign, name);
    } else if (piece !== '') {
      code.append(piece.replace(/[\x00-\x1f]/g, (control) => String.fromCharCode(0x2400 + control.charCodeAt(0))));
    }
  }
  return code;
}

// "Only `1` was read from `1 000`: the program takes a number up to the
// first space."
function readSentence(token, line, gap) {
  const sentence = document.createElement('p');
  const code = document.createElement('code');
  code.textContent = token;
  sentence.append(
    'Only ',
    code,
    ' was read from ',
    shownLine(line),
    `: the program takes a number up to the first ${gap}.`,
  );
  return sentence;
}

export const createRunNotes = (box) => ({
  // What one number read took, the rest of its line, and whether that
  // rest held more than blanks.
  numberTaken(token, rest, heldMore) {
    if (!heldMore) return;
    const line = (token + rest).replace(/[\x00-\x20]+$/, '');
    box.replaceChildren(readSentence(token, line, gapName(rest[0])));
  },
  // The program's last words are out; one more Enter ends it.
  waitingForEnter() {
    const sentence = document.createElement('p');
    sentence.textContent =
      'You answered n, so the program has finished. ' +
      'It waits for you to press Enter, then it closes. Your lines stay in the list.';
    box.replaceChildren(sentence);
  },
  clear() {
    box.replaceChildren();
  },
});
