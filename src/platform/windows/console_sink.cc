#include "platform/windows/console_sink.h"

#include "console/progress_note.h"
#include "kernel/work.h"
#include "platform/windows/console_window.h"

namespace platform {

ConsoleSink::ConsoleSink(HANDLE handle, char* buffer, std::size_t size)
    : HandleSink(handle, buffer, size), screen_(handle) {}

console::Window ConsoleSink::window() const { return console_window(screen_); }

void ConsoleSink::send(const char* data, std::size_t size) {
  console::before_output();
  if (work::stop != 0) return;
  HandleSink::send(data, size);
  console::after_output(size > 0 && data[size - 1] == '\n');
}

}  // namespace platform
