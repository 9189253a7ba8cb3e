// "Start again", at any time: after the end it starts a fresh run at once;
// in the middle of a run that has answers it first asks, in a dialog of the
// page's own (Esc or "Keep going" closes it and nothing is lost).

export const createStartAgain = ({ button, dialog, hasAnswers, restart, keepGoing }) => {
  const confirm = dialog.querySelector('[data-choice="restart"]');
  const cancel = dialog.querySelector('[data-choice="keep"]');
  button.addEventListener('click', () => {
    if (!hasAnswers()) {
      restart();
      return;
    }
    dialog.showModal();
    cancel.focus();
  });
  confirm.addEventListener('click', () => {
    dialog.close();
    restart();
  });
  // Closing gives the focus back to "Start again", and the close event
  // comes a task later: the terminal takes it back at once, so that a key
  // typed straight after goes to the run.
  cancel.addEventListener('click', () => {
    dialog.close('keep');
    keepGoing();
  });
  // Esc closes it too: the run goes on.
  dialog.addEventListener('cancel', () => {
    dialog.returnValue = 'keep';
  });
  dialog.addEventListener('close', () => {
    if (dialog.returnValue === 'keep') keepGoing();
    dialog.returnValue = '';
  });
};
