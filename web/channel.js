// The memory the page and the worker share: the keys typed, in a ring of
// bytes, and a few counters. The page writes keys, Ctrl-C and the window's
// size; the worker reads keys. Every change the page makes adds 1 to CHANGE,
// on which the worker waits (Atomics.wait).
'use strict';
const Channel = {
  WRITTEN: 0,     // bytes put into the ring, in all
  READ: 1,        // bytes taken from it, in all
  INTERRUPTS: 2,  // Ctrl-C pressed, in all
  WINDOW: 3,      // columns << 16 | rows
  RESIZES: 4,     // changes of the window's size, in all
  CHANGE: 5,      // any of the above
  HEADER_BYTES: 64,
  RING_BYTES: 1 << 16,
  create() {
    return new SharedArrayBuffer(Channel.HEADER_BYTES + Channel.RING_BYTES);
  },
};
