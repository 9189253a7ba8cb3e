// Each run of the program is a fresh instance, with a clean memory, of the
// page's one compiled module (program_loader.js). A module that could not
// be had starts no run; the page says why (load_trouble.js).
Module['instantiateWasm'] = function (imports, receiveInstance) {
  quorvaneProgramModule.then(function (module) {
    return WebAssembly.instantiate(module, imports).then(function (instance) {
      receiveInstance(instance, module);
    });
  }, function () {});
  return {};
};
