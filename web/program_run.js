// Everything the page hands a run of the program, read on the program's
// side by page_library.js:
// - quorvanePage, the program's side of the terminal: read (typed bytes,
//   waited for as long as the program asks), write (each write of the
//   program, whole), columns, rows and takeResize; with type, resize and
//   end for the page;
// - linePicture, with draw(picture) and clear(), the picture beside the
//   terminal;
// - onExit, called with the exit code when the run ends.
// Each run is a fresh instance of the program with a clean memory.
import { createQuorvane } from './program.js';

// Starts a run in the terminal; gives its side of the terminal, which the
// page hands what is typed and ends with the run. `follow` may wrap that
// side (a link's example types its answers through it); `numberTaken` hears
// what each number read took.
export function runProgram(terminal, picture, ended, { follow = (side) => side, numberTaken = () => {} } = {}) {
  const running = follow(connection(terminal, numberTaken));
  createQuorvane({ quorvanePage: running, onExit: ended, linePicture: picture });
  return running;
}

// The running program's side of the terminal: typed bytes wait here until
// the program reads them; a read with nothing waiting is answered when
// bytes come, when its time is up, or (a wait without a limit) on a resize.
function connection(terminal, numberTaken) {
  let typed = new Uint8Array(0);
  let waiting = null;
  let resized = false;
  let answered = false;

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
    // An ended program's last read never comes back: nothing of it is
    // kept, so that the old instance can go.
    end() {
      if (waiting) clearTimeout(waiting.timer);
      waiting = null;
      typed = new Uint8Array(0);
    },
    write(bytes) {
      terminal.write(bytes);
    },
    numberTaken,
    answered: () => answered,
    // Typed by the user, not the terminal's own answer to the program.
    markAnswered() {
      answered = true;
    },
    columns() {
      return terminal.cols;
    },
    rows() {
      return terminal.rows;
    },
  };
}
