// The few WASI calls the calculator makes, for a program at the page's
// terminal: standard input, output and error are that terminal (a character
// device); output goes to the page as it is written, keys come from the
// channel (channel.js) through the program's own "terminal" imports. There
// are no files, no arguments and no environment.
'use strict';

class ProgramExit extends Error {
  constructor(code) {
    super(`exit ${code}`);
    this.code = code;
  }
}

function makeImports(shared, write) {
  const control = new Int32Array(shared, 0, Channel.HEADER_BYTES / 4);
  const ring = new Uint8Array(shared, Channel.HEADER_BYTES, Channel.RING_BYTES);
  let memory = null;
  let resizesSeen = Atomics.load(control, Channel.RESIZES);
  const view = () => new DataView(memory.buffer);
  const ERRNO_SUCCESS = 0;
  const ERRNO_BADF = 8;
  const ERRNO_NOSYS = 52;
  const ERRNO_SPIPE = 70;

  const isStandard = (fd) => fd === 0 || fd === 1 || fd === 2;

  const wasi = {
    args_sizes_get(count, size) {
      view().setUint32(count, 0, true);
      view().setUint32(size, 0, true);
      return ERRNO_SUCCESS;
    },
    args_get() { return ERRNO_SUCCESS; },
    environ_sizes_get(count, size) {
      view().setUint32(count, 0, true);
      view().setUint32(size, 0, true);
      return ERRNO_SUCCESS;
    },
    environ_get() { return ERRNO_SUCCESS; },
    clock_time_get(id, precision, time) {
      const ns = id === 0 ? BigInt(Date.now()) * 1000000n : BigInt(Math.round(performance.now() * 1e6));
      view().setBigUint64(time, ns, true);
      return ERRNO_SUCCESS;
    },
    fd_fdstat_get(fd, stat) {
      if (!isStandard(fd)) return ERRNO_BADF;
      const v = view();
      v.setUint8(stat, 2);  // a character device
      v.setUint16(stat + 2, 0, true);
      // Read and write, no seek or tell: a terminal.
      v.setBigUint64(stat + 8, (1n << 1n) | (1n << 6n), true);
      v.setBigUint64(stat + 16, 0n, true);
      return ERRNO_SUCCESS;
    },
    fd_write(fd, iovs, count, written) {
      if (fd !== 1 && fd !== 2) return ERRNO_BADF;
      const v = view();
      let total = 0;
      const pieces = [];
      for (let i = 0; i < count; i++) {
        const base = v.getUint32(iovs + i * 8, true);
        const length = v.getUint32(iovs + i * 8 + 4, true);
        pieces.push(new Uint8Array(memory.buffer, base, length).slice());
        total += length;
      }
      const bytes = new Uint8Array(total);
      let at = 0;
      for (const p of pieces) {
        bytes.set(p, at);
        at += p.length;
      }
      if (total > 0) write(bytes);
      v.setUint32(written, total, true);
      return ERRNO_SUCCESS;
    },
    // Keys come through terminal.key: standard input reads as ended.
    fd_read(fd, iovs, count, read) {
      if (fd !== 0) return ERRNO_BADF;
      view().setUint32(read, 0, true);
      return ERRNO_SUCCESS;
    },
    fd_seek() { return ERRNO_SPIPE; },
    fd_close() { return ERRNO_SUCCESS; },
    fd_prestat_get() { return ERRNO_BADF; },
    fd_prestat_dir_name() { return ERRNO_BADF; },
    poll_oneoff() { return ERRNO_NOSYS; },
    random_get(buffer, length) {
      crypto.getRandomValues(new Uint8Array(memory.buffer, buffer, length));
      return ERRNO_SUCCESS;
    },
    sched_yield() { return ERRNO_SUCCESS; },
    proc_exit(code) { throw new ProgramExit(code); },
  };

  const terminal = {
    // The next byte typed, waiting at most `wait` milliseconds (-1: for
    // ever): -1 when the time passed first, -2 when the window changed size.
    key(wait) {
      const deadline = wait < 0 ? Infinity : performance.now() + wait;
      for (;;) {
        const change = Atomics.load(control, Channel.CHANGE);
        const resizes = Atomics.load(control, Channel.RESIZES);
        if (resizes !== resizesSeen) {
          resizesSeen = resizes;
          return -2;
        }
        const read = Atomics.load(control, Channel.READ);
        if (Atomics.load(control, Channel.WRITTEN) !== read) {
          const byte = ring[read % Channel.RING_BYTES];
          Atomics.store(control, Channel.READ, read + 1);
          return byte;
        }
        const left = deadline - performance.now();
        if (left <= 0) return -1;
        Atomics.wait(control, Channel.CHANGE, change, left === Infinity ? undefined : left);
      }
    },
    interrupts() { return Atomics.load(control, Channel.INTERRUPTS); },
    window() { return Atomics.load(control, Channel.WINDOW); },
  };

  return {
    imports: { wasi_snapshot_preview1: wasi, terminal },
    bind(instance) { memory = instance.exports.memory; },
  };
}
