/*
 * Stream buffers directly over read and write that share one error policy: an interrupted call is
 * repeated, a descriptor that is not ready is polled, and other errors go to fail_on_descriptor,
 * which does not return. Output gathers in FdOutBuf until drain empties it; FdInBuf flushes its
 * paired stream before it refills.
 */
#include "console/fdstream.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace console {

namespace {

// Waits until the descriptor is ready for `events`; a descriptor left in
// non-blocking mode by the parent answers "try again" rather than waiting.
void wait_until_ready(int fd, short events) {
  pollfd ready{fd, events, 0};
  while (poll(&ready, 1, -1) < 0 && errno == EINTR) {
  }
}

bool try_again(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

}  // namespace

namespace {
void (*failure_cleanup)() = nullptr;
}  // namespace

void set_failure_cleanup(void (*cleanup)()) { failure_cleanup = cleanup; }

void fail_on_descriptor(const char* what, int error) {
  if (failure_cleanup != nullptr) failure_cleanup();
  std::string line = std::string("scicalc: ") + what + " error: " + std::strerror(error) + "\n";
  const char* next = line.data();
  std::size_t left = line.size();
  while (left > 0) {
    ssize_t written = ::write(STDERR_FILENO, next, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    next += written;
    left -= static_cast<std::size_t>(written);
  }
  // _Exit runs no destructors, so output still held in an FdOutBuf is dropped and drain is not
  // entered again from here.
  std::_Exit(1);
}

FdOutBuf::FdOutBuf(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }

FdOutBuf::~FdOutBuf() { drain(); }

void FdOutBuf::drain() {
  const char* next = pbase();
  const char* end = pptr();
  while (next < end) {
    ssize_t written = ::write(fd_, next, static_cast<size_t>(end - next));
    if (written < 0) {
      int error = errno;
      if (error == EINTR) continue;
      if (try_again(error)) {
        wait_until_ready(fd_, POLLOUT);
        continue;
      }
      fail_on_descriptor("write", error);
    }
    next += written;
  }
  // Reached only once everything is written, so after drain callers can count on an empty buffer
  // with its full room.
  setp(buffer_, buffer_ + sizeof buffer_);
}

std::string FdOutBuf::take_open_line() {
  char* end = pptr();
  char* start = end;
  while (start > pbase() && start[-1] != '\n') --start;
  std::string open(start, end);
  // With "a\nb> " held, start stops at "b": the copy is taken first, then the put pointer moves
  // back 3, so drain writes only "a\n". With no line end held, everything is handed back.
  pbump(static_cast<int>(start - end));
  drain();
  return open;
}

FdOutBuf::int_type FdOutBuf::overflow(int_type ch) {
  drain();
  if (!traits_type::eq_int_type(ch, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
  }
  // An eof argument only asks for a flush; not_eof turns it into a value that does not read as
  // failure.
  return traits_type::not_eof(ch);
}

int FdOutBuf::sync() {
  drain();
  return 0;
}

std::streamsize FdOutBuf::xsputn(const char* data, std::streamsize count) {
  std::streamsize done = 0;
  while (done < count) {
    std::streamsize room = epptr() - pptr();
    if (room == 0) {
      drain();
      continue;
    }
    std::streamsize piece = count - done < room ? count - done : room;
    std::memcpy(pptr(), data + done, static_cast<size_t>(piece));
    // The piece is at most the room, 65536, so it fits the int that pbump takes.
    pbump(static_cast<int>(piece));
    done += piece;
  }
  return done;
}

FdInBuf::FdInBuf(int fd, std::ostream& before_wait) : fd_(fd), before_wait_(before_wait) {
  // The empty get area makes the first read call underflow.
  setg(buffer_, buffer_, buffer_);
}

FdInBuf::int_type FdInBuf::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  before_wait_.flush();
  for (;;) {
    ssize_t got = ::read(fd_, buffer_, sizeof buffer_);
    if (got < 0) {
      int error = errno;
      if (error == EINTR) continue;
      if (try_again(error)) {
        wait_until_ready(fd_, POLLIN);
        continue;
      }
      fail_on_descriptor("read", error);
    }
    if (got == 0) return traits_type::eof();
    setg(buffer_, buffer_, buffer_ + got);
    return traits_type::to_int_type(*gptr());
  }
}

}  // namespace console
