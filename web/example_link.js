// A link to an example: "Link to this example" copies the page's address
// with the answers handed over this run in its fragment, which no browser
// sends to a server; opened, the page types those answers into its first
// run, one key each time the program waits for one, as the keyboard would.
//
// The fragment is "answers=" and the answers, each percent-encoded, joined
// by commas: #answers=Y,1,5,3,9 (a comma in an answer is %2C). A teacher can
// write one by hand. Each answer is typed character by character and ended
// with Enter, so the program reads it as any typed text and its own
// refusals apply; nothing of the link reaches the page's markup or the
// terminal's output. A fragment is refused whole, and nothing typed, when
//  - it is longer than 2,048 characters (what every browser, mail program
//    and learning platform passes on intact), or holds more than 200
//    answers, or an answer longer than the 254 characters a line holds;
//  - its percent-encoding is not that of UTF-8 text;
//  - an answer holds a control character other than Tab: no key types
//    NUL, a line end inside an answer or an escape sequence as text.
// Any other fragment (#help, #picture-panel) is the page's own and left.
export const exampleLink = (function () {
  const marker = 'answers=';
  const longestFragment = 2048;
  const mostAnswers = 200;
  const longestAnswer = 254;
  const untypable = /[\u0000-\u0008\u000a-\u001f\u007f-\u009f]/;

  // What the fragment asks for: null (no example), { answers } or
  // { refused } with the reason in a student's words.
  function exampleIn(fragment) {
    const text = fragment.startsWith('#') ? fragment.slice(1) : fragment;
    if (!text.startsWith(marker)) return null;
    if (text.length > longestFragment) return { refused: 'it is longer than a link to an example can be' };
    const written = text.slice(marker.length).split(',');
    if (written.length > mostAnswers) return { refused: 'it holds more answers than a link to an example can' };
    const answers = [];
    for (const one of written) {
      let answer;
      try {
        answer = decodeURIComponent(one);
      } catch (malformed) {
        return { refused: 'it is not written as a link to an example is' };
      }
      if (untypable.test(answer)) return { refused: 'it holds characters that no key types as text' };
      if (Array.from(answer).length > longestAnswer)
        return { refused: 'one of its answers is longer than a line can be' };
      answers.push(answer);
    }
    return { answers };
  }

  function fragmentOf(answers) {
    return '#' + marker + answers.map(encodeURIComponent).join(',');
  }

  // The line the program's line entry holds after the keys typed so far:
  // typing writes over what is at the position, erasing works only at the
  // end of the line, Esc and Ctrl+Y erase the whole line, the line holds at
  // most 254 characters. Each key arrives from the widget as one piece of
  // data; a paste arrives as one piece of text.
  const cursorKeys = {
    '\x1b[D': 'left',
    '\x1bOD': 'left',
    '\x1b[C': 'right',
    '\x1bOC': 'right',
    '\x1b[H': 'home',
    '\x1bOH': 'home',
    '\x1b[1~': 'home',
    '\x1b[7~': 'home',
    '\x1b[F': 'end',
    '\x1bOF': 'end',
    '\x1b[4~': 'end',
    '\x1b[8~': 'end',
  };
  function typedLine() {
    let characters = [];
    let position = 0;
    const act = {
      left() {
        if (position > 0) position--;
      },
      right() {
        if (position < characters.length) position++;
      },
      home() {
        position = 0;
      },
      end() {
        position = characters.length;
      },
      eraseOne() {
        if (position !== characters.length || position === 0) return;
        characters.pop();
        position--;
      },
      eraseLine() {
        characters = [];
        position = 0;
      },
      store(character) {
        if (position >= longestAnswer) return;
        characters[position++] = character;
      },
    };
    return {
      // Gives the lines each Enter in the data handed over.
      take(data) {
        const finished = [];
        if (cursorKeys[data]) {
          act[cursorKeys[data]]();
          return finished;
        }
        // Any other sequence (a function key, Alt with a key) is no key of
        // the line entry.
        if (data.length > 1 && data[0] === '\x1b') return finished;
        const pieces = Array.from(data);
        for (let index = 0; index < pieces.length; index++) {
          const character = pieces[index];
          if (character === '\r' || character === '\n') {
            if (character === '\r' && pieces[index + 1] === '\n') index++;
            finished.push(characters.join(''));
            characters = [];
            position = 0;
          } else if (character === '\x7f' || character === '\b' || character === '\x13') {
            act.eraseOne();
          } else if (character === '\x1b' || character === '\x19') {
            act.eraseLine();
          } else if (character !== '\0' && character !== '\x1a') {
            act.store(character);
          }
        }
        return finished;
      },
    };
  }

  // The run's answers as they were handed over, and the line being typed.
  // A run longer than a link holds keeps one answer past the most, enough
  // to know it gives no link, and no more: a class's hour of cycles costs
  // the page nothing.
  function answersOfTheRun(terminal) {
    let answers = [];
    let line = typedLine();
    const listeners = [];
    terminal.onData((data) => {
      const finished = line.take(data);
      if (finished.length === 0) return;
      answers = answers.concat(finished).slice(0, mostAnswers + 1);
      for (const listener of listeners) listener(answers);
    });
    return {
      restart() {
        answers = [];
        line = typedLine();
        for (const listener of listeners) listener(answers);
      },
      all: () => answers,
      onChange(listener) {
        listeners.push(listener);
      },
    };
  }

  // Types the answers one key at a time, each when the running program
  // waits for a key with none waiting; an ended run takes no more.
  function typist(terminal, answers) {
    const keys = [];
    for (const answer of answers) keys.push(...Array.from(answer), '\r');
    let next = 0;
    let pending = false;
    return () => {
      if (next >= keys.length || pending) return;
      // After the program's wait has begun, as a key comes after the screen
      // has shown the prompt.
      pending = true;
      setTimeout(() => {
        pending = false;
        terminal.input(keys[next++], true);
      }, 0);
    };
  }

  function addressWith(fragment) {
    return location.href.replace(/#.*$/, '') + fragment;
  }

  return {
    // Sets up the button and the words beside it; gives follow(run), which
    // the page calls with each new run's connection to the program before
    // the program starts, and which gives the connection to hand it.
    attach(terminal, { button, said, copyText }) {
      const run = answersOfTheRun(terminal);
      // What the page says of the link stands over the panels' top: it goes
      // with the next answer, a click elsewhere or Esc, and a copy's
      // success by itself after a while.
      let saidTimer = null;
      const say = (words, forAWhile = false) => {
        clearTimeout(saidTimer);
        said.textContent = words;
        if (forAWhile)
          saidTimer = setTimeout(() => {
            said.textContent = '';
          }, 8000);
      };
      run.onChange(() => say(''));
      document.addEventListener(
        'pointerdown',
        (event) => {
          if (!said.contains(event.target) && !button.contains(event.target)) say('');
        },
        true,
      );
      document.addEventListener(
        'keydown',
        (event) => {
          if (event.key === 'Escape') say('');
        },
        true,
      );
      const example = exampleIn(location.hash);
      let typeNext = example && example.answers ? typist(terminal, example.answers) : null;
      let refused = example && example.refused;

      button.addEventListener('click', () => {
        if (run.all().length === 0) {
          say('Answer a question first: the link types this run\u2019s answers again.', true);
          return;
        }
        // A link this page would refuse is no link to hand out: a run too
        // long for one, or a control key typed into an answer.
        const fragment = fragmentOf(run.all());
        const unfit = exampleIn(fragment).refused;
        if (unfit) {
          say(`This run gives no link to an example, since ${unfit}: start again and type only the example.`);
          return;
        }
        const address = addressWith(fragment);
        copyText(address).then((copied) => {
          if (copied) say('The link is copied: opened, it types this run\u2019s answers again.', true);
          else say(`The link could not be copied here; select it and copy it: ${address}`);
        });
      });

      // A new example's link opened in this tab changes only the fragment:
      // it is a new example all the same, in a fresh run.
      window.addEventListener('hashchange', () => {
        const another = exampleIn(location.hash);
        if (another) location.reload();
      });

      return (connection) => {
        run.restart();
        if (refused) say(`The link\u2019s answers were not typed: ${refused}.`);
        refused = null;
        const typing = typeNext;
        // The link's answers go into the page's first run only.
        typeNext = null;
        if (!typing) return connection;
        return Object.assign({}, connection, {
          read(capacity, milliseconds, deliver) {
            let answered = false;
            connection.read(capacity, milliseconds, (bytes) => {
              answered = true;
              deliver(bytes);
            });
            if (!answered && milliseconds !== 0) typing();
          },
        });
      };
    },
  };
})();
