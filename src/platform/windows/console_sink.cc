/*
 * Checks work::stop at each send rather than when text is buffered, then leaves the writing to
 * HandleSink.
 */
#include "platform/windows/console_sink.h"

#include "kernel/work.h"

namespace platform {

ConsoleSink::ConsoleSink(HANDLE handle, char* buffer, std::size_t size)
    : HandleSink(handle, buffer, size) {}

void ConsoleSink::send(const char* data, std::size_t size) {
  if (work::stop != 0) return;
  HandleSink::send(data, size);
}

}  // namespace platform
