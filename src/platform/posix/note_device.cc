#include "platform/posix/note_device.h"

#include <sys/time.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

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

void set_timer(long first_ms, long every_ms) {
  itimerval timer{};
  timer.it_value.tv_sec = first_ms / 1000;
  timer.it_value.tv_usec = (first_ms % 1000) * 1000;
  timer.it_interval.tv_sec = every_ms / 1000;
  timer.it_interval.tv_usec = (every_ms % 1000) * 1000;
  setitimer(ITIMER_REAL, &timer, nullptr);
}

void start_timer(int first_ms, int every_ms) { set_timer(first_ms, every_ms); }

void stop_timer() { set_timer(0, 0); }

}  // namespace

console::NoteDevice terminal_note_device() {
  console::NoteDevice device;
  device.write = put;
  device.start_timer = start_timer;
  device.stop_timer = stop_timer;
  return device;
}

}  // namespace platform
