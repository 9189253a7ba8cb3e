// The page around the program: the terminal, the keys typed into it handed
// to the running program as bytes, the program's bytes written to it, its
// size and resizes; the picture of the line beside it with its tools; and
// the program's end shown below it in plain words, with a button that starts
// it again in a cleared terminal.
import { Terminal } from '@xterm/xterm';
import { FitAddon } from '@xterm/addon-fit';
import { endWords } from './end_words.js';
import { createLinePicture } from './line_picture.js';
import { pageKeys } from './page_keys.js';
import { runProgram } from './program_run.js';

(function () {
  const themes = {
    dark: { background: '#1e1e1e', foreground: '#d4d4d4', cursor: '#f5f5f5', cursorAccent: '#1e1e1e',
      selectionBackground: '#3a6ea5', selectionForeground: '#ffffff' },
    light: { background: '#fdfdfb', foreground: '#1d1d1d', cursor: '#1d1d1d', cursorAccent: '#fdfdfb',
      selectionBackground: '#a8cdf5', selectionForeground: '#000000' },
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
  lightPreferred.addEventListener('change', () => { terminal.options.theme = themeNow(); });
  stillPreferred.addEventListener('change', () => { terminal.options.cursorBlink = !stillPreferred.matches; });

  const terminalPanel = document.getElementById('terminal-panel');
  const endMessage = document.getElementById('end-message');
  const endWordsShown = document.getElementById('end-words');
  const restartButton = document.getElementById('restart');
  const encoder = new TextEncoder();
  const followPrompt = pageKeys.attach(terminal, document.getElementById('touch-keys'));
  terminal.onWriteParsed(followPrompt);

  function wholeInView(element) {
    const box = element.getBoundingClientRect();
    return box.top >= 0 && box.left >= 0 && box.bottom <= window.innerHeight && box.right <= window.innerWidth;
  }

  function backToTerminal() {
    if (!wholeInView(terminalPanel)) terminalPanel.scrollIntoView({ block: 'start' });
    terminal.focus();
  }

  // The picture of the line beside the terminal: the program draws it each
  // time it shows an equation and takes it away with its screen clear; the
  // note stands in its place while there is none. Where the window has no
  // room for both, the picture comes into view when it is drawn, and the
  // button "Back to the terminal" (or Esc) goes back.
  const figure = document.getElementById('line-picture');
  const drawing = createLinePicture(figure);
  const pictureTools = document.getElementById('picture-tools');
  const captionTools = document.getElementById('caption-tools');
  const waitingNote = document.getElementById('picture-waiting');
  const pictureSaid = document.getElementById('picture-said');
  const copySaid = document.getElementById('copy-said');
  const help = document.getElementById('help');
  const zoomButtons = {
    in: document.getElementById('zoom-in'),
    out: document.getElementById('zoom-out'),
    reset: document.getElementById('zoom-reset'),
  };

  function showZoom() {
    zoomButtons.reset.disabled = drawing.zoom() === 0;
  }

  const picture = {
    draw(line) {
      drawing.draw(line);
      waitingNote.hidden = true;
      pictureTools.hidden = false;
      captionTools.hidden = false;
      copySaid.textContent = '';
      help.open = false;
      showZoom();
      pictureSaid.textContent = `Drawn: ${drawing.title()}.`;
      const svg = figure.querySelector('svg');
      if (svg && !wholeInView(svg)) figure.scrollIntoView({ block: 'nearest' });
    },
    clear() {
      drawing.clear();
      waitingNote.hidden = false;
      pictureTools.hidden = true;
      captionTools.hidden = true;
      copySaid.textContent = '';
      pictureSaid.textContent = '';
    },
  };

  const zoomBy = {
    in: () => drawing.zoomIn(),
    out: () => drawing.zoomOut(),
    reset: () => drawing.resetZoom(),
  };
  for (const [which, button] of Object.entries(zoomButtons)) {
    button.addEventListener('click', () => {
      zoomBy[which]();
      showZoom();
    });
  }
  const zoomKeys = { '+': 'in', '=': 'in', '-': 'out', '_': 'out', '0': 'reset' };
  figure.addEventListener('keydown', (event) => {
    const which = zoomKeys[event.key];
    if (!which || event.ctrlKey || event.altKey || event.metaKey) return;
    event.preventDefault();
    zoomBy[which]();
    showZoom();
  });

  document.getElementById('copy-equation').addEventListener('click', () => {
    const caption = figure.querySelector('figcaption');
    if (!caption) return;
    pageKeys.copyText(caption.textContent).then((copied) => {
      copySaid.textContent = copied ? 'The equation is copied.' : 'The equation could not be copied here: select it and copy it.';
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
    event.preventDefault();
    backToTerminal();
  });
  document.getElementById('help-link').addEventListener('click', () => { help.open = true; });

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
  window.matchMedia('print').addEventListener('change', (printing) => { if (printing.matches) fillPrintedDialogue(); });

  let running = null;
  terminal.onData((data) => {
    if (!running) return;
    if (!wholeInView(terminalBox)) terminalPanel.scrollIntoView({ block: 'nearest' });
    running.type(encoder.encode(data));
  });
  terminal.onBinary((data) => {
    if (running) running.type(Uint8Array.from(data, (character) => character.charCodeAt(0) & 0xff));
  });
  terminal.onResize(() => { if (running) running.resize(); });

  function ended(code) {
    running.end();
    running = null;
    endMessage.textContent = `The program has ended with exit code ${code}.`;
    endWordsShown.textContent = endWords(code);
    restartButton.hidden = false;
    document.getElementById('program-end').scrollIntoView({ block: 'nearest' });
    restartButton.focus({ preventScroll: true });
  }

  function start() {
    endMessage.textContent = '';
    endWordsShown.textContent = '';
    restartButton.hidden = true;
    picture.clear();
    running = runProgram(terminal, picture, ended);
    terminal.focus();
  }

  restartButton.addEventListener('click', () => {
    terminal.reset();
    start();
  });

  // For the tests and the measurements: the terminal's visible rows.
  window.quorvaneTerminal = terminal;
  start();
})();
