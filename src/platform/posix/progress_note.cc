#include "platform/posix/progress_note.h"

#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "kernel/work.h"

namespace platform {

namespace {

bool enabled = false;
bool ticking = false;
// Set while the note may be written: computing, with the cursor at the start
// of a line and no output being written.
volatile sig_atomic_t may_write = 0;
// The width the note may take, and the width now shown (0: none).
volatile sig_atomic_t room = 0;
volatile sig_atomic_t shown = 0;

// Writes all of the `size` bytes at `data` to standard error; only calls
// that are safe in a signal handler.
void put(const char* data, int size) {
  while (size > 0) {
    ssize_t written = ::write(STDERR_FILENO, data, static_cast<size_t>(size));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    data += written;
    size -= static_cast<int>(written);
  }
}

// Back to the start of the line, over the note with blanks, and back again:
// no escape sequence, so a dumb terminal erases it as well.
void erase() {
  char text[256];
  int n = shown;
  if (n <= 0) return;
  text[0] = '\r';
  std::memset(text + 1, ' ', static_cast<std::size_t>(n));
  text[n + 1] = '\r';
  put(text, n + 2);
  shown = 0;
}

void set_timer(long first_ms, long every_ms) {
  itimerval timer{};
  timer.it_value.tv_sec = first_ms / 1000;
  timer.it_value.tv_usec = (first_ms % 1000) * 1000;
  timer.it_interval.tv_sec = every_ms / 1000;
  timer.it_interval.tv_usec = (every_ms % 1000) * 1000;
  setitimer(ITIMER_REAL, &timer, nullptr);
}

}  // namespace

void enable_progress_note() { enabled = true; }

void start_computing(int columns) {
  if (!enabled) return;
  room = columns > 200 ? 199 : columns - 1;
  may_write = 1;
  ticking = true;
  set_timer(1000, 250);
}

// The tick writes nothing once may_write is 0, and it runs on this thread,
// so what follows is never interleaved with a note.
void stop_computing() {
  if (!ticking) return;
  may_write = 0;
  set_timer(0, 0);
  ticking = false;
  erase();
}

void before_output() {
  if (!ticking) return;
  may_write = 0;
  erase();
}

void after_output(bool at_line_start) {
  if (ticking) may_write = at_line_start ? 1 : 0;
}

void on_progress_tick() {
  if (!may_write || work::stop) return;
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
  if (width > room) width = room;
  if (width <= 0) return;
  // Blanks over what a longer note before it left, then this one again.
  int previous = shown;
  int length = width + 1;
  while (length - 1 < previous && length < static_cast<int>(sizeof text)) text[length++] = ' ';
  put(text, length);
  if (length - 1 > width) put(text, width + 1);
  shown = length - 1;
}

}  // namespace platform
