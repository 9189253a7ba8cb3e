// The texts of the conversation as the user sees them, written out once for
// the page's tests; nothing is taken from the program's own sources, so a
// text changed there by mistake fails the tests.
'use strict';

const texts = {
  title: 'Quorvane',
  signer: 'Signed by Pellimar',
  version: 'Version Alpha 1.0.1',
  formQuestion: 'What form would you like to use Y-Intercept (Y) or Point Slope (P)? ',
  slopeQuestion: 'Do you want to see the slope (y or n)? ',
  tryAgain: 'Do you want to try again (y or n)? ',
  credits: ' This was produced on Brisklet in 2013 alpha-1.0.1',
};

// A question as the screen shows it while its answer is awaited: the
// trailing blank is not seen.
function asked(question) {
  return question.slice(0, -1);
}

const banner = [texts.title, texts.signer, texts.version, ''];

module.exports = { texts, asked, banner };
