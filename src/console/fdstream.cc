#include "console/fdstream.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace console {

FdOutBuf::FdOutBuf(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }

FdOutBuf::~FdOutBuf() { drain(); }

bool FdOutBuf::drain() {
  const char* next = pbase();
  const char* end = pptr();
  while (next < end) {
    ssize_t written = ::write(fd_, next, static_cast<size_t>(end - next));
    if (written < 0) {
      if (errno == EINTR) continue;
      setp(buffer_, buffer_ + sizeof buffer_);
      return false;
    }
    next += written;
  }
  setp(buffer_, buffer_ + sizeof buffer_);
  return true;
}

FdOutBuf::int_type FdOutBuf::overflow(int_type ch) {
  if (!drain()) return traits_type::eof();
  if (!traits_type::eq_int_type(ch, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
  }
  return traits_type::not_eof(ch);
}

int FdOutBuf::sync() { return drain() ? 0 : -1; }

std::streamsize FdOutBuf::xsputn(const char* data, std::streamsize count) {
  std::streamsize done = 0;
  while (done < count) {
    std::streamsize room = epptr() - pptr();
    if (room == 0) {
      if (!drain()) return done;
      continue;
    }
    std::streamsize piece = count - done < room ? count - done : room;
    std::memcpy(pptr(), data + done, static_cast<size_t>(piece));
    pbump(static_cast<int>(piece));
    done += piece;
  }
  return done;
}

FdInBuf::FdInBuf(int fd, std::ostream& before_wait) : fd_(fd), before_wait_(before_wait) {
  setg(buffer_, buffer_, buffer_);
}

FdInBuf::int_type FdInBuf::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  before_wait_.flush();
  for (;;) {
    ssize_t got = ::read(fd_, buffer_, sizeof buffer_);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return traits_type::eof();
    setg(buffer_, buffer_, buffer_ + got);
    return traits_type::to_int_type(*gptr());
  }
}

}  // namespace console
