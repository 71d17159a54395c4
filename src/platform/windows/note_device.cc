#include "platform/windows/note_device.h"

namespace platform {

namespace {

HANDLE error_stream = nullptr;
HANDLE timer = nullptr;

// Writes all of the `size` bytes at `data` to the error stream, as far as
// they can be written.
void put(const char* data, int size) {
  while (size > 0) {
    DWORD written = 0;
    if (!WriteFile(error_stream, data, static_cast<DWORD>(size), &written, nullptr) || written == 0) return;
    data += written;
    size -= static_cast<int>(written);
  }
}

VOID CALLBACK tick(PVOID, BOOLEAN) { console::on_progress_tick(); }

void start_timer(int first_ms, int every_ms) {
  if (timer != nullptr) return;
  if (!CreateTimerQueueTimer(&timer, nullptr, tick, nullptr, static_cast<DWORD>(first_ms),
                             static_cast<DWORD>(every_ms), WT_EXECUTEDEFAULT)) {
    timer = nullptr;  // no note then
  }
}

// Does not wait for a tick under way: the note's own state keeps it off.
void stop_timer() {
  if (timer == nullptr) return;
  DeleteTimerQueueTimer(nullptr, timer, nullptr);
  timer = nullptr;
}

}  // namespace

console::NoteDevice console_note_device(HANDLE err) {
  error_stream = err;
  console::NoteDevice device;
  device.write = put;
  device.start_timer = start_timer;
  device.stop_timer = stop_timer;
  return device;
}

}  // namespace platform
