#ifndef SCICALC_PLATFORM_WINDOWS_HANDLES_H
#define SCICALC_PLATFORM_WINDOWS_HANDLES_H

#include <windows.h>

#include <cstddef>
#include <string>

#include "console/block_sink.h"
#include "console/channel.h"

namespace platform {

// The system's message for an error code, without its line end or final period.
std::string system_message(unsigned long error);

// Ends the program when a handle cannot be read or written: one line
// "scicalc: read error: <message>" or "scicalc: write error: <message>" on
// standard error, then exit status 1. Nothing more reaches standard output.
[[noreturn]] void fail_on_handle(const char* what, unsigned long error);

// Something to put right before such an ending (the console's modes).
void set_failure_cleanup(void (*cleanup)());

// What a write error means: a reader that has gone away (the pipe broken or
// being closed), which ends the program at once without a word, as SIGPIPE
// does elsewhere; or a failure to be told.
bool reader_gone(unsigned long error);

// What a read error means: the writer has gone away, which is the end of the
// input; or a failure to be told.
bool writer_gone(unsigned long error);

// Buffered output to a handle (a pipe, a file, a console), written byte for
// byte as given, never through the C runtime's text mode: a line end stays
// LF. Written out only when full or flushed.
class HandleSink : public console::BlockSink {
 public:
  // Writes to `handle` through the `size` bytes at `buffer`.
  HandleSink(HANDLE handle, char* buffer, std::size_t size);
  ~HandleSink() override;

 protected:
  void send(const char* data, std::size_t size) override;

 private:
  HANDLE handle_;
};

// Buffered input from a handle, byte for byte: CR and 0x1A are ordinary
// bytes (the console's reads treat CR LF as LF). Just before it would wait
// for more it flushes the paired output, so every prompt is visible while the
// program waits. A read of nothing, or a writer gone, is the end of the input;
// from a console, unless Ctrl-C cut the read short (ctrl_c.h).
class HandleSource : public console::Source {
 public:
  // Reads `handle` into the `size` bytes at `buffer`.
  HandleSource(HANDLE handle, console::Sink& before_wait, char* buffer, std::size_t size);
  HandleSource(const HandleSource&) = delete;
  HandleSource& operator=(const HandleSource&) = delete;

  bool fill() override;

 private:
  HANDLE handle_;
  console::Sink& before_wait_;
  char* buffer_;
  std::size_t size_;
  bool console_;  // the handle is a console (the other end is not)
};

}  // namespace platform

#endif
