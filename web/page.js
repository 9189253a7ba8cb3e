// The page around the program: the terminal, the keys typed into it handed
// to the running program as bytes, the program's bytes written to it, its
// size and resizes; the picture of the line beside it with its tools; and
// the program's end shown below it in plain words, with a button that starts
// it again in a cleared terminal.
import { Terminal } from '@xterm/xterm';
import { FitAddon } from '@xterm/addon-fit';
import './secure_address_note.js';
import { endWords } from './end_words.js';
import { exampleLink } from './example_link.js';
import { createLinePicture } from './line_picture.js';
import { lineSound } from './line_sound.js';
import { pageKeys } from './page_keys.js';
import { runProgram } from './program_run.js';
import { createRunNotes } from './run_notes.js';
import { createRunWork } from './run_work.js';
import { createStartAgain } from './start_again.js';

(function () {
  const themes = {
    dark: {
      background: '#1e1e1e',
      foreground: '#d4d4d4',
      cursor: '#f5f5f5',
      cursorAccent: '#1e1e1e',
      selectionBackground: '#3a6ea5',
      selectionForeground: '#ffffff',
    },
    light: {
      background: '#fdfdfb',
      foreground: '#1d1d1d',
      cursor: '#1d1d1d',
      cursorAccent: '#fdfdfb',
      selectionBackground: '#a8cdf5',
      selectionForeground: '#000000',
    },
  };
  const lightPreferred = window.matchMedia('(prefers-color-scheme: light)');
  const stillPreferred = window.matchMedia('(prefers-reduced-motion: reduce)');
  const themeNow = () => (lightPreferred.matches ? themes.light : themes.dark);

  const terminal = new Terminal({
    screenReaderMode: true,
    cursorBlink: !stillPreferred.matches,
    scrollback: 1000,
    theme: themeNow(),
  });
  const fit = new FitAddon();
  terminal.loadAddon(fit);
  const terminalBox = document.getElementById('terminal');
  terminal.open(terminalBox);
  fit.fit();
  // The terminal follows its box, which follows the window and the end
  // message below it.
  new ResizeObserver(() => fit.fit()).observe(terminalBox);
  lightPreferred.addEventListener('change', () => {
    terminal.options.theme = themeNow();
  });
  stillPreferred.addEventListener('change', () => {
    terminal.options.cursorBlink = !stillPreferred.matches;
  });

  const terminalPanel = document.getElementById('terminal-panel');
  const creditsLine = 'This was produced on Brisklet in 2013 alpha-1.0.1';
  const endMessage = document.getElementById('end-message');
  const endWordsShown = document.getElementById('end-words');
  const restartButton = document.getElementById('restart');
  const encoder = new TextEncoder();
  // The program's bytes are in its 8-bit character set.
  const programText = new TextDecoder('windows-1252');
  const runNotes = createRunNotes(document.getElementById('run-notes'));
  const runWork = createRunWork({
    list: document.getElementById('run-work-list'),
    empty: document.getElementById('run-work-empty'),
    said: document.getElementById('run-work-said'),
    copyText: pageKeys.copyText,
  });
  document.getElementById('copy-run-work').addEventListener('click', () => runWork.copy());
  document.getElementById('print-run-work').addEventListener('click', () => window.print());
  const followPrompt = pageKeys.attach(terminal, document.getElementById('touch-keys'));
  terminal.onWriteParsed(followPrompt);
  const followExample = exampleLink.attach(terminal, {
    button: document.getElementById('copy-example-link'),
    said: document.getElementById('example-link-said'),
    copyText: pageKeys.copyText,
  });

  // Framed in a lesson's page, the page takes the focus only once the
  // student has clicked or tabbed into it: the lesson's keys stay its own.
  const mayTakeFocus = () => window.self === window.top || document.hasFocus();
  terminal.onWriteParsed(() => followCredits());

  // What a number read took from its line and the rest of the line, as
  // the program's own bytes.
  function numberTaken(tokenBytes, restBytes, heldMore) {
    const token = programText.decode(tokenBytes);
    runNotes.numberTaken(token, programText.decode(restBytes), heldMore);
    runWork.numberTaken(token);
  }

  function wholeInView(element) {
    const box = element.getBoundingClientRect();
    return box.top >= 0 && box.left >= 0 && box.bottom <= window.innerHeight && box.right <= window.innerWidth;
  }

  function backToTerminal() {
    if (!wholeInView(terminalPanel)) terminalPanel.scrollIntoView({ block: 'start' });
    terminal.focus();
  }

  // The picture of the line beside the terminal: the program draws it each
  // time it shows an equation, and it stays through the program's screen
  // clear until the next one or a new run; the note stands in its place
  // while there is none. Where the window has no
  // room for both, the picture comes into view when it is drawn, and the
  // button "Back to the terminal" (or Esc) goes back.
  const figure = document.getElementById('line-picture');
  const pictureSaid = document.getElementById('picture-said');
  const drawing = createLinePicture(figure, { onMoved: () => showView() });
  const pictureTools = document.getElementById('picture-tools');
  const captionTools = document.getElementById('caption-tools');
  const waitingNote = document.getElementById('picture-waiting');
  const copySaid = document.getElementById('copy-said');
  const help = document.getElementById('help');
  const zoomButtons = {
    in: document.getElementById('zoom-in'),
    out: document.getElementById('zoom-out'),
    reset: document.getElementById('zoom-reset'),
  };

  // The view as it now is, told to a screen reader after each zoom and pan.
  function showView() {
    zoomButtons.reset.disabled = drawing.zoom() === 0 && !drawing.moved();
    pictureSaid.textContent = drawing.said();
  }

  const picture = {
    draw(line) {
      drawing.draw(line);
      waitingNote.hidden = true;
      pictureTools.hidden = false;
      captionTools.hidden = false;
      copySaid.textContent = '';
      help.open = false;
      zoomButtons.reset.disabled = true;
      pictureSaid.textContent = `Drawn: ${drawing.title()}.`;
      runWork.lineFound(line.caption);
      const svg = figure.querySelector('svg');
      if (svg && !wholeInView(svg)) figure.scrollIntoView({ block: 'nearest' });
    },
    // The program's screen clear: a new cycle begins, and what was said of
    // the last one's answers goes with it.
    clear() {
      runNotes.clear();
      copySaid.textContent = '';
    },
    reset() {
      drawing.clear();
      waitingNote.hidden = false;
      pictureTools.hidden = true;
      captionTools.hidden = true;
      copySaid.textContent = '';
      pictureSaid.textContent = '';
    },
  };

  function listen() {
    const sound = drawing.sound();
    if (sound === null) return;
    const seconds = lineSound.play(sound);
    pictureSaid.textContent =
      `Playing the line for ${seconds} seconds: the higher the tone, the higher the line; ` +
      'a reedier voice below the x-axis, and a click at each point and at the y-intercept.';
  }

  const pictureActions = {
    in: () => drawing.zoomIn(),
    out: () => drawing.zoomOut(),
    reset: () => drawing.resetZoom(),
    left: () => drawing.panBy(-1, 0),
    right: () => drawing.panBy(1, 0),
    up: () => drawing.panBy(0, -1),
    down: () => drawing.panBy(0, 1),
  };
  function act(which) {
    if (pictureActions[which]()) showView();
  }
  for (const [which, button] of Object.entries(zoomButtons)) button.addEventListener('click', () => act(which));
  document.getElementById('listen').addEventListener('click', listen);
  const pictureKeys = {
    '+': 'in',
    '=': 'in',
    '-': 'out',
    _: 'out',
    0: 'reset',
    ArrowLeft: 'left',
    ArrowRight: 'right',
    ArrowUp: 'up',
    ArrowDown: 'down',
  };
  figure.addEventListener('keydown', (event) => {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const which = pictureKeys[event.key];
    if (which) {
      event.preventDefault();
      act(which);
    } else if (event.key === 'l' || event.key === 'L') {
      event.preventDefault();
      listen();
    }
  });

  document.getElementById('copy-equation').addEventListener('click', () => {
    const caption = figure.querySelector('figcaption');
    if (!caption) return;
    pageKeys.copyText(caption.textContent).then((copied) => {
      copySaid.textContent = copied
        ? 'The equation is copied.'
        : 'The equation could not be copied here: select it and copy it.';
    });
  });

  document.getElementById('download-picture').addEventListener('click', () => {
    const text = drawing.svgText();
    if (text === null) return;
    const address = URL.createObjectURL(new Blob([text], { type: 'image/svg+xml' }));
    const link = document.createElement('a');
    link.href = address;
    link.download = 'line.svg';
    link.click();
    setTimeout(() => URL.revokeObjectURL(address), 1000);
  });

  document.getElementById('back-to-terminal').addEventListener('click', backToTerminal);
  document.addEventListener('keydown', (event) => {
    if (event.key !== 'Escape' || event.defaultPrevented) return;
    if (terminalBox.contains(document.activeElement)) return;
    // An open dialog closes by itself.
    if (document.activeElement && document.activeElement.closest('dialog[open]')) return;
    event.preventDefault();
    backToTerminal();
  });
  document.getElementById('help-link').addEventListener('click', () => {
    help.open = true;
  });

  // Print: the dialogue as the terminal holds it, black on white, with the
  // picture (page.css lays them out on one page).
  const printedDialogue = document.getElementById('printed-dialogue');
  function fillPrintedDialogue() {
    const buffer = terminal.buffer.active;
    const rows = [];
    for (let row = 0; row < buffer.length; row++) {
      rows.push(buffer.getLine(row).translateToString(true).replace(/ +$/, ''));
    }
    while (rows.length > 0 && rows[rows.length - 1] === '') rows.pop();
    while (rows.length > 0 && rows[0] === '') rows.shift();
    printedDialogue.textContent = rows.join('\n');
  }
  window.addEventListener('beforeprint', fillPrintedDialogue);
  window.matchMedia('print').addEventListener('change', (printing) => {
    if (printing.matches) fillPrintedDialogue();
  });

  let running = null;
  terminal.onData((data) => {
    if (!running) return;
    if (!wholeInView(terminalBox)) terminalPanel.scrollIntoView({ block: 'nearest' });
    if (!/^\x1b\[\d+;\d+R$/.test(data)) running.markAnswered();
    running.type(encoder.encode(data));
  });
  terminal.onBinary((data) => {
    if (running) running.type(Uint8Array.from(data, (character) => character.charCodeAt(0) & 0xff));
  });
  terminal.onResize(() => {
    if (running) running.resize();
  });

  // After its credits line the program only waits for Enter to end.
  let creditsSeen = false;
  function followCredits() {
    if (creditsSeen || !running) return;
    const buffer = terminal.buffer.active;
    const above = buffer.getLine(buffer.baseY + buffer.cursorY - 1);
    if (buffer.cursorX !== 0 || !above || above.translateToString(true).trim() !== creditsLine) return;
    creditsSeen = true;
    runNotes.waitingForEnter();
  }

  function ended(code) {
    running.end();
    running = null;
    if (code !== 0) runWork.stopped(`No line: the program stopped with exit code ${code}`);
    runNotes.clear();
    endWordsShown.textContent = endWords(code);
    endMessage.textContent = `The exit code is ${code}.`;
    document.getElementById('program-end').scrollIntoView({ block: 'nearest' });
    if (mayTakeFocus()) restartButton.focus({ preventScroll: true });
  }

  function start() {
    if (running) running.end();
    endMessage.textContent = '';
    endWordsShown.textContent = '';
    creditsSeen = false;
    runNotes.clear();
    runWork.clear();
    picture.reset();
    running = runProgram(terminal, picture, ended, { follow: followExample, numberTaken });
    if (mayTakeFocus()) terminal.focus();
  }

  createStartAgain({
    button: restartButton,
    dialog: document.getElementById('restart-confirm'),
    hasAnswers: () => running !== null && running.answered(),
    restart: () => {
      terminal.reset();
      start();
    },
    keepGoing: backToTerminal,
  });

  // For the tests and the measurements: the terminal's visible rows.
  window.quorvaneTerminal = terminal;
  start();
})();
