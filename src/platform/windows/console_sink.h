#ifndef SCICALC_PLATFORM_WINDOWS_CONSOLE_SINK_H
#define SCICALC_PLATFORM_WINDOWS_CONSOLE_SINK_H

#include <windows.h>

#include <cstddef>

#include "console/console.h"
#include "platform/windows/handles.h"

namespace platform {

// Standard output at a console: what HandleSink does, and besides it erases
// the progress note before it writes, and once Ctrl-C has stopped a
// computation (kernel/work.h) it drops what it is given, the output of an
// operation being abandoned.
class ConsoleSink : public HandleSink {
 public:
  // Writes to `handle` through the `size` bytes at `buffer`.
  ConsoleSink(HANDLE handle, char* buffer, std::size_t size);

  // The console's window now, with the cursor's row.
  console::Window window() const;
  // Sends on what is written and ends the line the cursor is left on, if it
  // is not at the start of one.
  void end_open_line();

 protected:
  void send(const char* data, std::size_t size) override;
  // Of a full block, the lines it ends: an unfinished line waits for the
  // rest, so that the note comes back beneath each line streamed.
  std::size_t part_to_send(const char* data, std::size_t size) const override;

 private:
  HANDLE screen_;
};

}  // namespace platform

#endif
