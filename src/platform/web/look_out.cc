/*
 * Lets a computation poll for Ctrl-C and for progress ticks that have come due. The timer
 * callbacks in the note device only set or clear a deadline; look_out() compares it with the
 * clock. A tick therefore waits for the first call at or after its time.
 */
#include "platform/web/look_out.h"

#include <time.h>
#include <unistd.h>

#include <cstdint>

#include "kernel/work.h"
#include "platform/web/keyboard.h"

namespace platform {

namespace {

// The timer: the next tick's time and the time between ticks, in
// milliseconds; no tick is due while `running` is off.
bool running = false;
std::int64_t next_tick_ms = 0;
std::int64_t every_ms = 0;

std::int64_t now_ms() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void put(const char* data, int size) {
  while (size > 0) {
    const ssize_t written = ::write(STDERR_FILENO, data, static_cast<size_t>(size));
    // A write may take only part of the text, so the rest is tried again; on failure it is
    // dropped.
    if (written <= 0) return;
    data += written;
    size -= static_cast<int>(written);
  }
}

void start_timer(int first_ms, int every) {
  next_tick_ms = now_ms() + first_ms;
  every_ms = every;
  running = true;
}

void stop_timer() { running = false; }

}  // namespace

console::NoteDevice screen_note_device() {
  console::NoteDevice device;
  device.write = put;
  device.start_timer = start_timer;
  device.stop_timer = stop_timer;
  return device;
}

void look_out() {
  if (take_pressed_interrupt()) work::stop_asked = 1;
  if (!running) return;
  const std::int64_t now = now_ms();
  if (now < next_tick_ms) return;
  // Counted from now, so missed ticks don't pile up: every 100 ms, due at 1000 but seen at 1350,
  // gives one tick and the next at 1450.
  next_tick_ms = now + every_ms;
  console::on_progress_tick();
}

}  // namespace platform
