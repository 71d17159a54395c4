#ifndef SCICALC_CONSOLE_FDSTREAM_H
#define SCICALC_CONSOLE_FDSTREAM_H

#include <ostream>
#include <streambuf>

namespace console {

// Buffered output to a file descriptor; written out only when full or flushed.
class FdOutBuf : public std::streambuf {
 public:
  explicit FdOutBuf(int fd);
  ~FdOutBuf() override;

 protected:
  int_type overflow(int_type ch) override;
  int sync() override;
  std::streamsize xsputn(const char* data, std::streamsize count) override;

 private:
  bool drain();
  int fd_;
  char buffer_[1 << 16];
};

// Buffered input from a file descriptor. Just before it would block on the
// descriptor it flushes the paired output, so every prompt is visible while
// the program waits, and output between waits goes out in large writes.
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
