#ifndef SCICALC_CONSOLE_FDSTREAM_H
#define SCICALC_CONSOLE_FDSTREAM_H

#include <string>

#include "console/channel.h"

namespace console {

// Ends the program when a descriptor cannot be read or written: one line
// "scicalc: read error: <reason>" or "scicalc: write error: <reason>" on
// standard error, then exit status 1. Nothing more reaches standard output.
[[noreturn]] void fail_on_descriptor(const char* what, int error);

// Something to put right before such an ending (the terminal's settings).
void set_failure_cleanup(void (*cleanup)());

// Buffered output to a file descriptor; written out only when full or flushed.
// A descriptor in non-blocking mode is waited on; any other write error ends
// the program (fail_on_descriptor).
class FdSink : public Sink {
 public:
  // Writes to fd through the `size` bytes at `buffer`.
  FdSink(int fd, char* buffer, std::size_t size);
  ~FdSink() override;
  FdSink(const FdSink&) = delete;
  FdSink& operator=(const FdSink&) = delete;

  void put(const char* data, std::size_t size) override;
  void flush() override;

  // Writes out everything up to the last line end and hands back, unwritten,
  // what follows it: the start of a line that a line editor shows itself.
  std::string take_open_line();

 private:
  void drain(const char* last);
  int fd_;
  char* buffer_;
  std::size_t size_;
};

// Buffered input from a file descriptor. Just before it would block on the
// descriptor it flushes the paired output, so every prompt is visible while
// the program waits, and output between waits goes out in large writes. A
// read of nothing is the end of the input; a descriptor in non-blocking mode
// is waited on; any other read error ends the program.
class FdSource : public Source {
 public:
  // Reads fd into the `size` bytes at `buffer`.
  FdSource(int fd, Sink& before_wait, char* buffer, std::size_t size);
  FdSource(const FdSource&) = delete;
  FdSource& operator=(const FdSource&) = delete;

  bool fill() override;

 private:
  int fd_;
  Sink& before_wait_;
  char* buffer_;
  std::size_t size_;
};

}  // namespace console

#endif
