#ifndef SCICALC_CONSOLE_FDSTREAM_H
#define SCICALC_CONSOLE_FDSTREAM_H

#include <ostream>
#include <streambuf>
#include <string>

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
class FdOutBuf : public std::streambuf {
 public:
  explicit FdOutBuf(int fd);
  ~FdOutBuf() override;

  // Writes out everything up to the last line end and hands back, unwritten,
  // what follows it: the start of a line that a line editor shows itself.
  std::string take_open_line();

 protected:
  int_type overflow(int_type ch) override;
  int sync() override;
  std::streamsize xsputn(const char* data, std::streamsize count) override;

 private:
  void drain();
  int fd_;
  char buffer_[1 << 16];
};

// Buffered input from a file descriptor. Just before it would block on the
// descriptor it flushes the paired output, so every prompt is visible while
// the program waits, and output between waits goes out in large writes. A
// read of nothing is the end of the input; a descriptor in non-blocking mode
// is waited on; any other read error ends the program.
class FdInBuf : public std::streambuf {
 public:
  FdInBuf(int fd, std::ostream& before_wait);

 protected:
  int_type underflow() override;

 private:
  int fd_;
  std::ostream& before_wait_;
  char buffer_[1 << 16];
};

}  // namespace console

#endif
