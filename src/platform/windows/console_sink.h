#ifndef SCICALC_PLATFORM_WINDOWS_CONSOLE_SINK_H
#define SCICALC_PLATFORM_WINDOWS_CONSOLE_SINK_H

#include <windows.h>

#include <cstddef>

#include "platform/windows/handles.h"

namespace platform {

// Standard output at a console: what HandleSink does, and besides, while a
// stop is asked for (kernel/work.h), it drops what it is given, the output of
// an operation being abandoned.
class ConsoleSink : public HandleSink {
 public:
  // Writes to `handle` through the `size` bytes at `buffer`.
  ConsoleSink(HANDLE handle, char* buffer, std::size_t size);

 protected:
  void send(const char* data, std::size_t size) override;
};

}  // namespace platform

#endif
