#ifndef SCICALC_PLATFORM_WINDOWS_CONSOLE_SINK_H
#define SCICALC_PLATFORM_WINDOWS_CONSOLE_SINK_H

#include <windows.h>

#include <cstddef>

#include "console/console.h"
#include "platform/windows/handles.h"

namespace platform {

// Standard output at a console: what HandleSink does, and besides it erases
// the progress note before it writes, and while a stop is asked for
// (kernel/work.h) it drops what it is given, the output of an operation being
// abandoned.
class ConsoleSink : public HandleSink {
 public:
  // Writes to `handle` through the `size` bytes at `buffer`.
  ConsoleSink(HANDLE handle, char* buffer, std::size_t size);

  // The console's window now, with the cursor's row.
  console::Window window() const;

 protected:
  void send(const char* data, std::size_t size) override;

 private:
  HANDLE screen_;
};

}  // namespace platform

#endif
