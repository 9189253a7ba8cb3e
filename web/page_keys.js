// Every way text and keys reach the terminal, and the few keys the page
// keeps for itself:
// - Shift+Tab leaves the terminal (the line entry has no use for it);
// - Ctrl+C or Cmd+C copies a selection, and without one does nothing, so
//   that byte 3 never lands in an answer;
// - Ctrl+V, Ctrl+Shift+V, Cmd+V and Shift+Insert paste, by the browser's
//   own paste, which the widget types line by line;
// - text that comes with no key of the widget's own (an on-screen
//   keyboard's key code 229, a composition, a suggestion, a symbol picker,
//   dictation) is handed on by the page, each piece once, as it lands in
//   the widget's text area;
// - a row of keys for touch screens types what the program reads and the
//   editing keys, with the phone's number keys offered where a number is
//   asked for.
export const pageKeys = (function () {
  const isMac = /Mac|iPhone|iPad/.test(navigator.platform || '');

  // Copies the text by the clipboard service where the page may use it, and
  // by a selection and the copy command where it may not (a page served
  // over plain HTTP from a school's web space). Gives a promise of success.
  function copyText(text) {
    if (navigator.clipboard && window.isSecureContext) {
      return navigator.clipboard.writeText(text).then(
        () => true,
        () => copyBySelection(text),
      );
    }
    return Promise.resolve(copyBySelection(text));
  }

  function copyBySelection(text) {
    const holder = document.createElement('textarea');
    holder.value = text;
    holder.setAttribute('readonly', '');
    holder.style.position = 'fixed';
    holder.style.opacity = '0';
    document.body.appendChild(holder);
    const focused = document.activeElement;
    holder.select();
    let copied = false;
    try {
      copied = document.execCommand('copy');
    } catch (refused) {
      copied = false;
    }
    holder.remove();
    if (focused && focused.focus) focused.focus({ preventScroll: true });
    return copied;
  }

  function isCopy(event) {
    const key = event.key.toLowerCase();
    return key === 'c' && (event.ctrlKey || event.metaKey) && !event.altKey;
  }

  function isPaste(event) {
    const key = event.key.toLowerCase();
    return (
      (key === 'v' && (event.ctrlKey || event.metaKey) && !event.altKey) || (event.key === 'Insert' && event.shiftKey)
    );
  }

  // The keys the page takes before the widget sees them; false keeps the
  // widget from sending anything for the key.
  function keysOfThePage(terminal) {
    return (event) => {
      // The text of these comes as input and composition events, which the
      // page hands on itself (textNotFromKeys).
      if (event.type === 'keydown' && (event.keyCode === 229 || event.isComposing)) return false;
      if (event.key === 'Tab' && event.shiftKey && !event.ctrlKey && !event.altKey && !event.metaKey) {
        // The browser moves the focus back, out of the terminal.
        return false;
      }
      if (isCopy(event)) {
        if (event.type === 'keydown') {
          event.preventDefault();
          if (terminal.hasSelection()) copyText(terminal.getSelection());
        }
        return false;
      }
      if (isPaste(event)) {
        // Cmd+V outside a Mac is no paste key of the browser's own.
        if (
          event.type === 'keydown' &&
          event.metaKey &&
          !isMac &&
          navigator.clipboard &&
          navigator.clipboard.readText
        ) {
          event.preventDefault();
          navigator.clipboard.readText().then(
            (text) => terminal.paste(text),
            () => {},
          );
        }
        return false;
      }
      return true;
    };
  }

  // Text that lands in the widget's text area without a key the widget
  // handles itself. The widget's composition helper guesses such text from
  // the text area in a zero-delay timer started at the key-down of key code
  // 229: when the text comes after that timer (an Android keyboard's
  // key-down, its text and its key-up as separate tasks, the way the
  // browser delivers them), the helper finds nothing new and the screen-
  // reader mode drops the input event itself, so the character is lost;
  // when it comes before, it is sent. Here the helper sees neither those
  // key-downs (keysOfThePage) nor the composition events, and each input
  // event and each finished composition is handed on once, at once, by
  // what the event itself says.
  function textNotFromKeys(terminal) {
    const textarea = terminal.textarea;
    // A key-down the widget turns into bytes itself; the one input event
    // the browser makes of that key is its echo in the text area.
    let keyHandedOn = false;
    let composing = false;
    let lengthBefore = 0;
    const send = (text) => {
      if (text) terminal.input(text, true);
    };

    textarea.addEventListener(
      'keydown',
      (event) => {
        keyHandedOn = !(event.keyCode === 229 || event.isComposing || composing);
      },
      true,
    );
    textarea.addEventListener(
      'keyup',
      () => {
        keyHandedOn = false;
      },
      true,
    );
    textarea.addEventListener('blur', () => {
      keyHandedOn = false;
    });

    const widgetBox = terminal.element;
    widgetBox.addEventListener(
      'compositionstart',
      (event) => {
        event.stopPropagation();
        composing = true;
      },
      true,
    );
    widgetBox.addEventListener('compositionupdate', (event) => event.stopPropagation(), true);
    widgetBox.addEventListener(
      'compositionend',
      (event) => {
        event.stopPropagation();
        composing = false;
        keyHandedOn = false;
        send(event.data);
      },
      true,
    );

    textarea.addEventListener('beforeinput', () => {
      lengthBefore = textarea.value.length;
    });
    textarea.addEventListener('input', (event) => {
      if (keyHandedOn) {
        keyHandedOn = false;
        return;
      }
      if (composing || event.isComposing) return;
      switch (event.inputType) {
        case 'insertText':
          send(event.data);
          break;
        case 'insertReplacementText':
          send(event.data ?? (event.dataTransfer ? event.dataTransfer.getData('text/plain') : ''));
          break;
        case 'insertLineBreak':
          send('\r');
          break;
        case 'deleteContentBackward':
        case 'deleteWordBackward':
          // The line entry erases one character for each Backspace.
          send('\x7f'.repeat(Math.max(1, lengthBefore - textarea.value.length)));
          break;
        default:
        // A paste the widget has already sent, and what the line
        // entry has no use for.
      }
    });
    textarea.addEventListener('keyup', (event) => {
      if (event.key === 'Enter') forgetTypedSteps(terminal);
    });
  }

  // In screen-reader mode the widget leaves each typed character in its
  // text area, for a screen reader to read, and the browser keeps an undo
  // step for each, which holds its nodes for the whole run. Taking the text
  // area out and putting it back, once a line is handed over and the area
  // is empty, lets the browser drop them: the page's memory stays the same
  // after any number of cycles.
  function forgetTypedSteps(terminal) {
    const textarea = terminal.textarea;
    if (textarea.value !== '' || document.activeElement !== textarea) return;
    const parent = textarea.parentNode;
    const next = textarea.nextSibling;
    parent.removeChild(textarea);
    parent.insertBefore(textarea, next);
    textarea.focus({ preventScroll: true });
  }

  // The touch keys: what each shows, what a screen reader calls it, and what
  // it types (the bytes the widget sends for the same key).
  const cursorKeys = { Left: 'D', Right: 'C', Home: 'H', End: 'F' };
  const touchKeys = [
    ...'0123456789'.split('').map((digit) => ({ shown: digit, types: digit })),
    { shown: '-', name: 'minus', types: '-' },
    { shown: '.', name: 'point', types: '.' },
    { shown: 'e', types: 'e' },
    { shown: 'y', types: 'y' },
    { shown: 'n', types: 'n' },
    { shown: 'P', name: 'capital P', types: 'P' },
    { shown: '⌫', name: 'Backspace', types: '\x7f' },
    { shown: 'Esc', name: 'Escape: erase the line', types: '\x1b' },
    { shown: '←', name: 'Left', cursor: 'Left' },
    { shown: '→', name: 'Right', cursor: 'Right' },
    { shown: 'Home', cursor: 'Home' },
    { shown: 'End', cursor: 'End' },
    { shown: 'Enter', types: '\r', wide: true },
  ];

  function bytesOf(key, terminal) {
    if (!key.cursor) return key.types;
    return (terminal.modes.applicationCursorKeysMode ? '\x1bO' : '\x1b[') + cursorKeys[key.cursor];
  }

  function hasTouch() {
    return navigator.maxTouchPoints > 0 || window.matchMedia('(any-pointer: coarse)').matches;
  }

  function buildTouchKeys(terminal, row) {
    for (const key of touchKeys) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = key.shown;
      if (key.name) button.setAttribute('aria-label', key.name);
      if (key.wide) button.className = 'wide';
      // A tap keeps the focus where it is, so that the phone's own keyboard
      // neither opens nor closes.
      button.addEventListener('pointerdown', (event) => event.preventDefault());
      button.addEventListener('click', () => terminal.input(bytesOf(key, terminal), true));
      row.appendChild(button);
    }
    row.hidden = false;
  }

  // The program asks for a number where its prompt is "Enter ... 'x' " or
  // "Enter ... 'y' ": there the phone offers its number keys.
  function followNumberPrompts(terminal) {
    const textarea = terminal.textarea;
    let asked = '';
    return () => {
      const buffer = terminal.buffer.active;
      const line = buffer.getLine(buffer.baseY + buffer.cursorY);
      const before = line ? line.translateToString(true, 0, buffer.cursorX) : '';
      const wanted = /^Enter (first|second) '[xy]' /.test(before) ? 'decimal' : 'text';
      if (wanted !== asked) {
        asked = wanted;
        textarea.setAttribute('inputmode', wanted);
      }
    };
  }

  return {
    copyText,
    // Sets the terminal's keys up; gives what the page calls after each
    // write of the program, to follow what it asks for.
    attach(terminal, touchRow) {
      terminal.attachCustomKeyEventHandler(keysOfThePage(terminal));
      textNotFromKeys(terminal);
      if (hasTouch()) buildTouchKeys(terminal, touchRow);
      terminal.textarea.setAttribute('autocapitalize', 'off');
      terminal.textarea.setAttribute('autocomplete', 'off');
      terminal.textarea.setAttribute('spellcheck', 'false');
      return followNumberPrompts(terminal);
    },
  };
})();
