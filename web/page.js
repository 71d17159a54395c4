// The page: a terminal the size of the window, and the calculator running
// in a worker (worker.js). This script only moves bytes: keys from the
// terminal into the shared channel (channel.js), the program's output onto
// the terminal, and the window's size into the channel when it changes.
'use strict';
(() => {
  const status = document.getElementById('status');
  // For the tests and docs/web.md: when the menu was first shown, in
  // milliseconds from the start of the page's loading.
  window.scicalc = { menuShownMs: null, ended: null, screen: () => [] };

  if (typeof SharedArrayBuffer === 'undefined' || !crossOriginIsolated) {
    status.textContent = 'This page needs to be served with the headers Cross-Origin-Opener-Policy: same-origin '
      + 'and Cross-Origin-Embedder-Policy: require-corp (see docs/web.md).';
    return;
  }

  const terminal = new Terminal({ convertEol: true, cursorBlink: true, scrollback: 5000,
    fontFamily: 'monospace', fontSize: 15 });
  const fit = new FitAddon.FitAddon();
  terminal.loadAddon(fit);
  terminal.open(document.getElementById('terminal'));
  fit.fit();
  window.scicalc.screen = () => {
    const buffer = terminal.buffer.active;
    const lines = [];
    for (let i = 0; i < terminal.rows; i++) lines.push(buffer.getLine(buffer.viewportY + i).translateToString(true));
    return { columns: terminal.cols, rows: terminal.rows, lines,
      cursor: [buffer.cursorY, buffer.cursorX] };
  };

  const shared = Channel.create();
  const control = new Int32Array(shared, 0, Channel.HEADER_BYTES / 4);
  const ring = new Uint8Array(shared, Channel.HEADER_BYTES, Channel.RING_BYTES);
  const changed = () => {
    Atomics.add(control, Channel.CHANGE, 1);
    Atomics.notify(control, Channel.CHANGE);
  };
  const setWindow = () => Atomics.store(control, Channel.WINDOW, (terminal.cols << 16) | terminal.rows);
  setWindow();

  // Keys wait here while the ring is full.
  let waiting = [];
  const pump = () => {
    let moved = false;
    while (waiting.length > 0) {
      const written = Atomics.load(control, Channel.WRITTEN);
      if (written - Atomics.load(control, Channel.READ) >= Channel.RING_BYTES) break;
      const byte = waiting.shift();
      ring[written % Channel.RING_BYTES] = byte;
      Atomics.store(control, Channel.WRITTEN, written + 1);
      // Ctrl-C is counted once its byte is in the ring.
      if (byte === 3) Atomics.add(control, Channel.INTERRUPTS, 1);
      moved = true;
    }
    if (moved) changed();
    if (waiting.length > 0) setTimeout(pump, 20);
  };
  const encoder = new TextEncoder();
  terminal.onData((data) => {
    const idle = waiting.length === 0;
    waiting.push(...encoder.encode(data));
    if (idle) pump();
  });
  terminal.onBinary((data) => {
    const idle = waiting.length === 0;
    for (let i = 0; i < data.length; i++) waiting.push(data.charCodeAt(i) & 0xff);
    if (idle) pump();
  });
  terminal.onResize(() => {
    setWindow();
    Atomics.add(control, Channel.RESIZES, 1);
    changed();
  });
  window.addEventListener('resize', () => fit.fit());

  const worker = new Worker('worker.js');
  const decoder = new TextDecoder();
  let shown = '';
  worker.onmessage = (event) => {
    const message = event.data;
    if (message.output) {
      terminal.write(message.output);
      if (window.scicalc.menuShownMs === null) {
        shown += decoder.decode(message.output, { stream: true });
        if (shown.includes('ENTER THE OPERATION TO BE PERFORMED')) {
          window.scicalc.menuShownMs = performance.now();
          status.textContent = 'Type a number and press Enter; -1 closes the calculator, Ctrl-C abandons a question.';
          shown = '';
        }
      }
    } else if (message.failure) {
      status.textContent = `The calculator failed: ${message.failure}`;
    } else if ('exit' in message) {
      window.scicalc.ended = message.exit;
      status.textContent = 'The calculator has closed. Reload the page to start it again.';
      terminal.options.cursorBlink = false;
    }
  };
  worker.postMessage({ shared });
  terminal.focus();
})();
