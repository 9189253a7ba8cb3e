// The run's work: each line the program found this run, with its two points
// as they were typed, kept through the program's screen clears until "Start
// again" or a reload; the list can be copied and is part of the printout.

export const createRunWork = ({ list, empty, said, copyText }) => {
  const lines = [];
  let points = [];

  function pointsText(found) {
    if (found.length < 4) return found.length === 0 ? '' : `typed: ${found.join(', ')}`;
    return `through (${found[0]}, ${found[1]}) and (${found[2]}, ${found[3]})`;
  }

  function add(text) {
    lines.push(text);
    const item = document.createElement('li');
    item.textContent = text;
    list.append(item);
    list.hidden = false;
    empty.hidden = true;
  }

  return {
    // Each coordinate as the program took it.
    numberTaken(token) {
      if (points.length === 4) points = [];
      points.push(token);
    },
    // The caption is the equation, or the sentence, as the program wrote it.
    lineFound(caption) {
      add(`${caption.trim()}   ${pointsText(points)}`);
      points = [];
    },
    // A run that stopped in the middle of a cycle keeps what it had.
    stopped(sentence) {
      if (points.length === 0) return;
      add(`${sentence} (${pointsText(points)})`);
      points = [];
    },
    text: () => lines.join('\n'),
    copy() {
      if (lines.length === 0) return;
      copyText(lines.join('\n')).then((copied) => {
        said.textContent = copied ? 'The list is copied.' : 'The list could not be copied here: select it and copy it.';
      });
    },
    clear() {
      lines.length = 0;
      points = [];
      list.replaceChildren();
      list.hidden = true;
      empty.hidden = false;
      said.textContent = '';
    },
  };
};
