// The page around the program: the terminal, the keys typed into it handed
// to the running program as bytes, the program's bytes written to it, its
// size and resizes, and the program's end shown below it with a button that
// starts it again in a cleared terminal.
'use strict';

(function () {
  const terminal = new Terminal({ screenReaderMode: true, cursorBlink: true, scrollback: 1000 });
  const fit = new FitAddon.FitAddon();
  terminal.loadAddon(fit);
  terminal.open(document.getElementById('terminal'));
  fit.fit();
  window.addEventListener('resize', () => fit.fit());

  const endPanel = document.getElementById('program-end');
  const endMessage = document.getElementById('end-message');
  const restartButton = document.getElementById('restart');
  const encoder = new TextEncoder();

  // The running program's side of the terminal: typed bytes wait here until
  // the program reads them; a read with nothing waiting is answered when
  // bytes come, when its time is up, or (a wait without a limit) on a resize.
  function connection() {
    let typed = new Uint8Array(0);
    let waiting = null;
    let resized = false;

    function take(capacity) {
      const bytes = typed.slice(0, capacity);
      typed = typed.slice(bytes.length);
      return bytes;
    }
    function answer(bytes) {
      const { deliver, timer } = waiting;
      waiting = null;
      clearTimeout(timer);
      try {
        deliver(bytes);
      } catch (thrown) {
        // The program's exit unwinds through here; onExit has seen it.
        if (!thrown || thrown.name !== 'ExitStatus') throw thrown;
      }
    }
    return {
      read(capacity, milliseconds, deliver) {
        if (typed.length > 0 || milliseconds === 0) {
          deliver(take(capacity));
          return;
        }
        const timer = milliseconds > 0 ? setTimeout(() => answer(new Uint8Array(0)), milliseconds) : null;
        waiting = { deliver, timer, capacity, forever: milliseconds < 0 };
      },
      type(bytes) {
        const joined = new Uint8Array(typed.length + bytes.length);
        joined.set(typed);
        joined.set(bytes, typed.length);
        typed = joined;
        if (waiting) answer(take(waiting.capacity));
      },
      resize() {
        resized = true;
        if (waiting && waiting.forever) answer(null);
      },
      takeResize() {
        const was = resized;
        resized = false;
        return was;
      },
      write(bytes) { terminal.write(bytes); },
      columns() { return terminal.cols; },
      rows() { return terminal.rows; },
    };
  }

  // The picture of the line beside the terminal: the program draws it each
  // time it shows an equation and takes it away with its screen clear; the
  // note stands in its place while there is none.
  const waitingNote = document.getElementById('picture-waiting');
  const drawing = createLinePicture(document.getElementById('line-picture'));
  const picture = {
    draw(line) {
      drawing.draw(line);
      waitingNote.hidden = true;
    },
    clear() {
      drawing.clear();
      waitingNote.hidden = false;
    },
  };

  let running = null;
  terminal.onData((data) => { if (running) running.type(encoder.encode(data)); });
  terminal.onBinary((data) => {
    if (running) running.type(Uint8Array.from(data, (character) => character.charCodeAt(0) & 0xff));
  });
  terminal.onResize(() => { if (running) running.resize(); });

  function ended(code) {
    running = null;
    endMessage.textContent = `The program has ended with exit code ${code}.`;
    endPanel.hidden = false;
  }

  function start() {
    endPanel.hidden = true;
    running = connection();
    picture.clear();
    createQuorvane({ quorvanePage: running, onExit: ended, linePicture: picture });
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
