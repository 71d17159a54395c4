#ifndef SCICALC_KERNEL_WORK_H
#define SCICALC_KERNEL_WORK_H

#include <atomic>
#include <csignal>
#include <cstdint>

// A long computation and whoever watches it: the kernel's long loops and the
// matrix product publish how far they are and look at the stop flag between
// blocks of their work. Nothing here knows of a terminal; the program sets
// the flag (Ctrl-C) and reads the counts (a progress note) only where a
// person waits at one. Each is a plain store or load, safe in a signal handler.
namespace work {

// Set (Ctrl-C) to ask the running computation to stop. Only a loop that
// looks at it takes it up; a request that no loop took is the platform's to
// answer where the user's next line is read.
extern volatile std::sig_atomic_t stop_asked;

// Set once a computation has ended early at the request: its loops end with
// what they hold, and the operation and its output are dropped. A
// computation that had ended before the request keeps its answer.
extern volatile std::sig_atomic_t stop;

// Steps done of the running computation's total; a total of 0: not known.
extern std::atomic<std::int64_t> done;
extern std::atomic<std::int64_t> total;
static_assert(std::atomic<std::int64_t>::is_always_lock_free, "the counts are read in a signal handler");

// Where nothing can interrupt the computation to set the flag or tick the
// progress note (no signals and no other thread), the platform sets this to
// a function that looks for a stop asked for and at the note's clock; each
// advance calls it. Null elsewhere.
extern void (*look_out)();

// Starts counting a computation of `steps` steps.
inline void begin(std::int64_t steps) {
  done.store(0, std::memory_order_relaxed);
  total.store(steps, std::memory_order_relaxed);
}

// Notes that `steps` steps are done; true when the computation is to stop.
inline bool advance(std::int64_t steps) {
  done.store(steps, std::memory_order_relaxed);
  if (look_out != nullptr) look_out();
  if (stop_asked != 0) stop = 1;
  return stop != 0;
}

}  // namespace work

#endif
