// What each way the program can end means, in a student's words, shown
// under the terminal before "The exit code is N.": 0 after the last answer
// n and Enter, 106 for a coordinate that is not a number, and the faults of
// the arithmetic. A vertical line and a point typed twice get a sentence of
// the program's own, so of those only 205 (a value beyond the double's
// range) is met in practice.
export const endWords = (function () {
  const words = {
    0:
      'You answered n and pressed Enter, so the program has closed. ' +
      'Your lines are still in the list. Press “Start again” for a new run.',
    106:
      'The program stopped, because one of your numbers is not a number it can read. ' +
      'Type numbers like 3, -2.5, .125 or 1e-3. Use a point, not a comma: 2.5, not 2,5. ' +
      'Type a fraction as a decimal: 0.5, not 1/2. A space or a Tab ends a number, so 1 000 is read as 1. ' +
      'Press “Start again” to try once more.',
    200: 'The program stopped, because it had to divide by zero. ' + 'Press “Start again” and try other points.',
    205:
      'The program stopped, because a number got too big for it. ' +
      'It can only hold numbers up to about 1.8e308, which is 18 with 307 zeros after it. ' +
      'A number you type can be too big, like 1e400. ' +
      'Or the slope can get too big, when the two x are very close and the two y are far apart, ' +
      'like 1e-320 and 0 for x with 0 and 1e300 for y. ' +
      'Press “Start again” and try other points.',
    207:
      'The program stopped, because a sum it had to work out has no answer. ' +
      'Press “Start again” and try other points.',
  };

  // The sentence for an exit code, or one that says the end was not planned.
  return (code) =>
    words[code] ??
    'The program stopped with an error. The terminal above gives its number. Press “Start again” to go on.';
})();
