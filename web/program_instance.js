// Each run of the program is a fresh instance, with a clean memory, of the
// page's one compiled module (program_loader.js). A module that could not
// be had starts no run; an instance that cannot be made, or a runtime that
// stops as the program starts, is told like a failed load, so that the page
// says why (load_trouble.js) instead of leaving the terminal blank.
// (Without a module the runtime stops too, and the load's own words say
// why: only a failure past a compiled module is the start's.)
function quorvaneStartFailed(reason) {
  if (reason && reason.name === 'ExitStatus') return;
  quorvaneProgramModule.then(
    function () {
      var error = new Error('quorvane.wasm: start (' + reason + ')');
      error.kind = 'start';
      quorvaneLoadTrouble.tell(error);
    },
    function () {},
  );
}
Module['instantiateWasm'] = function (imports, receiveInstance) {
  quorvaneProgramModule
    .then(
      function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) {
          // For the start-up measurements (bench/web/startup.cjs).
          performance.mark('quorvane instance made');
          receiveInstance(instance, module);
        });
      },
      function () {},
    )
    .catch(quorvaneStartFailed);
  return {};
};
Module['onAbort'] = quorvaneStartFailed;
