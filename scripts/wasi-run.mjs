// Runs a WebAssembly build of the calculator (or of its tests) under node's
// WASI, with this process's standard streams, arguments and environment, and
// exits with its status:  scripts/wasi-run PROGRAM.wasm [ARGUMENTS...]
// The imports the page gives the program at its terminal are there too, as
// a terminal that never is one: standard input and output here are never
// taken for a terminal.

import fs from 'node:fs';
import path from 'node:path';

import { WASI } from 'node:wasi';

const [program, ...args] = process.argv.slice(2);
if (!program) {
  process.stderr.write('usage: wasi-run PROGRAM.wasm [ARGUMENTS...]\n');
  process.exit(2);
}
const wasi = new WASI({
  version: 'preview1',
  args: [path.basename(program), ...args],
  env: process.env,
  // The tests read their own files by absolute path and write beneath /tmp.
  preopens: { '/': '/' },
  returnOnExit: true,
});
const terminal = {
  key: () => -1,
  interrupts: () => 0,
  window: () => 0,
};
const module = new WebAssembly.Module(fs.readFileSync(program));
const wanted = WebAssembly.Module.imports(module).some((i) => i.module === 'terminal');
const imports = { ...wasi.getImportObject(), ...(wanted ? { terminal } : {}) };
const instance = new WebAssembly.Instance(module, imports);
process.exitCode = wasi.start(instance);
