#include "console/progress_note.h"

#include <atomic>

#include "kernel/work.h"

namespace console {

namespace {

// The note may be written: computing, with the cursor at the start of a line
// and no output being written.
constexpr int kAllowed = 1;
// A tick is writing the note.
constexpr int kWriting = 2;

static_assert(std::atomic<int>::is_always_lock_free, "the note's state is used in a signal handler");
static_assert(std::atomic<bool>::is_always_lock_free, "the note's state is used in a signal handler");

// How soon the first note comes, and how often it is written again.
constexpr int kFirstNoteMs = 1000;
constexpr int kNoteEveryMs = 250;

std::atomic<void (*)(const char*, int)> put{nullptr};
std::atomic<void (*)(int, int)> start_timer{nullptr};
std::atomic<void (*)()> stop_timer{nullptr};
static_assert(std::atomic<void (*)()>::is_always_lock_free, "the note's device is used in a signal handler");

// Only the thread that writes the dialogue touches this.
bool ticking = false;
// Output streamed while the note is shown (a matrix product's rows) has the
// note written again beneath each piece that ends a line, so that it stays.
bool erased_for_output = false;
// A tick came while output was written (the timer's); ticking_now is
// `ticking` for the timer's side.
std::atomic<bool> tick_due{false};
std::atomic<bool> ticking_now{false};
std::atomic<int> state{0};
// The width the note may take, and the width now shown (0: none). Whoever
// holds kWriting, or the dialogue's thread while kAllowed is off and no tick
// writes, owns `shown`.
std::atomic<int> room{0};
std::atomic<int> shown{0};

void write_bytes(const char* data, int size) {
  auto write = put.load();
  if (write != nullptr && size > 0) write(data, size);
}

// Back to the start of the line, over the note with blanks, and back again:
// no escape sequence, so a dumb terminal erases it as well.
void erase() {
  char text[256];
  int n = shown.load();
  if (n <= 0) return;
  if (n > static_cast<int>(sizeof text) - 2) n = static_cast<int>(sizeof text) - 2;
  text[0] = '\r';
  for (int i = 1; i <= n; ++i) text[i] = ' ';
  text[n + 1] = '\r';
  write_bytes(text, n + 2);
  shown.store(0);
}

// Keeps ticks away and waits for one under way (on another thread) to end.
void forbid() {
  state.fetch_and(~kAllowed);
  while ((state.load() & kWriting) != 0) {
  }
}

}  // namespace

void enable_progress_note(const NoteDevice& device) {
  put.store(device.write);
  start_timer.store(device.start_timer);
  stop_timer.store(device.stop_timer);
}

void disable_progress_note() {
  stop_computing();
  put.store(nullptr);
  start_timer.store(nullptr);
  stop_timer.store(nullptr);
}

void start_computing(int columns) {
  auto start = start_timer.load();
  if (put.load() == nullptr || start == nullptr) return;
  room.store(columns > 200 ? 199 : columns - 1);
  ticking = true;
  ticking_now.store(true);
  tick_due.store(false);
  state.fetch_or(kAllowed);
  start(kFirstNoteMs, kNoteEveryMs);
}

// Once the ticks are forbidden nothing writes a note, so what follows is never
// interleaved with one.
void stop_computing() {
  if (!ticking) return;
  forbid();
  auto stop = stop_timer.load();
  if (stop != nullptr) stop();
  ticking = false;
  ticking_now.store(false);
  tick_due.store(false);
  erased_for_output = false;
  erase();
}

void before_output() {
  if (!ticking) return;
  forbid();
  erased_for_output = erased_for_output || shown.load() > 0;
  erase();
}

void after_output(bool at_line_start) {
  if (!ticking || !at_line_start) return;
  state.fetch_or(kAllowed);
  if (erased_for_output || tick_due.exchange(false)) {
    erased_for_output = false;
    on_progress_tick();
  }
}

void on_progress_tick() {
  int expected = kAllowed;
  if (!state.compare_exchange_strong(expected, kAllowed | kWriting)) {
    // Output is being written: the note follows it where it ends a line.
    if (ticking_now.load()) tick_due.store(true);
    return;
  }
  if (work::stop || work::stop_asked) {
    state.fetch_and(~kWriting);
    return;
  }
  // "Computing... 42% (Ctrl-C stops it)", the share left out when unknown.
  char text[64];
  int n = 0;
  text[n++] = '\r';
  const char* start = "Computing...";
  for (const char* c = start; *c != '\0'; ++c) text[n++] = *c;
  const long long total = work::total.load(std::memory_order_relaxed);
  const long long done = work::done.load(std::memory_order_relaxed);
  if (total > 0 && done >= 0 && done <= total) {
    int percent = static_cast<int>(done * 100 / total);
    text[n++] = ' ';
    if (percent >= 100) text[n++] = '1';
    if (percent >= 10) text[n++] = static_cast<char>('0' + percent / 10 % 10);
    text[n++] = static_cast<char>('0' + percent % 10);
    text[n++] = '%';
  }
  const char* end = " (Ctrl-C stops it)";
  for (const char* c = end; *c != '\0'; ++c) text[n++] = *c;
  int width = n - 1;
  const int limit = room.load();
  if (width > limit) width = limit;
  if (width > 0) {
    // Blanks over what a longer note before it left, then this one again.
    const int previous = shown.load();
    int length = width + 1;
    while (length - 1 < previous && length < static_cast<int>(sizeof text)) text[length++] = ' ';
    write_bytes(text, length);
    if (length - 1 > width) write_bytes(text, width + 1);
    shown.store(length - 1);
  }
  state.fetch_and(~kWriting);
}

}  // namespace console
