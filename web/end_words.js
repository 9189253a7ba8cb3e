// What each way the program can end means, in a student's words, shown
// under the terminal beside "The program has ended with exit code N.".
export const endWords = (function () {
  const numberForms =
    'It reads numbers written like 3, -2.5, .125 or 1e-3: a sign if you need one, digits with a point, ' +
    'and an exponent after e. Fractions such as 1/2, commas such as 2,5 and spaces inside a number are not read.';

  const words = {
    0: 'You answered n to “Do you want to try again”, so the program said goodbye. Start again for another line.',
    106: `A coordinate you typed is not a number the program reads, so it stopped. ${numberForms}`,
    200: 'The program had to divide by zero, so it stopped. Start again with other points.',
    205: 'A number was too large for the program, larger than about 1.8E+308, or its result would have been, ' +
      'so it stopped. Start again with smaller numbers.',
    207: 'The program met a calculation with no answer, so it stopped. Start again with other points.',
  };

  // The sentence for an exit code, or one that says the end was not planned.
  return (code) => words[code] ??
    'The program stopped with an error it reports in the terminal above. Start again to go on.';
})();
