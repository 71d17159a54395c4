/*
 * Passes output to the console in whole lines where it can, telling the progress note before and
 * after each write.
 */
#include "platform/windows/console_sink.h"

#include "console/progress_note.h"
#include "kernel/work.h"
#include "platform/windows/console_window.h"

namespace platform {

ConsoleSink::ConsoleSink(HANDLE handle, char* buffer, std::size_t size)
    : HandleSink(handle, buffer, size), screen_(handle) {}

console::Window ConsoleSink::window() const { return console_window(screen_); }

void ConsoleSink::end_open_line() {
  // Flushed first, because the cursor's column reflects only text that has reached the console.
  flush();
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (GetConsoleScreenBufferInfo(screen_, &info) && info.dwCursorPosition.X != 0) {
    write("\n", 1);
    flush();
  }
}

std::size_t ConsoleSink::part_to_send(const char* data, std::size_t size) const {
  // "ab\ncd" gives 3, keeping "cd" back; a block without a newline goes whole.
  for (std::size_t n = size; n > 0; --n) {
    if (data[n - 1] == '\n') return n;
  }
  return size;
}

void ConsoleSink::send(const char* data, std::size_t size) {
  console::before_output();
  // Tested after before_output, so the note is erased even when the text is dropped.
  if (work::stop != 0) return;
  HandleSink::send(data, size);
  console::after_output(size > 0 && data[size - 1] == '\n');
}

}  // namespace platform
