// Runs the calculator off the page's main thread, so that a long computation
// never freezes the page. The page sends the shared channel; the worker sends
// back what the program writes ({output}), and its status when it ends
// ({exit}).
'use strict';
importScripts('channel.js', 'wasi.js');

onmessage = async (event) => {
  const { shared } = event.data;
  const program = makeImports(shared, (bytes) => postMessage({ output: bytes }, [bytes.buffer]));
  let code = 0;
  try {
    const response = await fetch('scicalc.wasm');
    const module = await WebAssembly.compile(await response.arrayBuffer());
    const instance = await WebAssembly.instantiate(module, program.imports);
    program.bind(instance);
    instance.exports._start();
  } catch (error) {
    if (error instanceof ProgramExit) {
      code = error.code;
    } else {
      postMessage({ failure: String(error) });
      code = 1;
    }
  }
  postMessage({ exit: code });
};
