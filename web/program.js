// What the program's script leaves the page. quorvane.js (emscripten's
// output, program_loader.js at its head) stays a classic script of its own,
// loaded before the page's: it starts the module's fetch the moment it
// arrives, before the widget's larger code has come, and it runs from a
// folder too, where a browser runs no module script, so that the page can
// say why the program cannot start. It declares three names: the factory
// of a run, the promise of the compiled module and the one place every
// failure to load or start is told. The page's modules take them from here
// alone; each is undefined when quorvane.js did not load.
export const createQuorvane = globalThis.createQuorvane;
export const quorvaneProgramModule = globalThis.quorvaneProgramModule;
export const quorvaneLoadTrouble = globalThis.quorvaneLoadTrouble;
