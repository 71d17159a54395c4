/*
 * Moves bytes between console buffers and file descriptors with direct read and write calls. Both
 * directions retry alike: an interrupted call is repeated, a descriptor that is not ready is
 * polled and tried again, and other errors end the process through fail_on_descriptor. The source
 * keeps a reference to its paired sink, which must be alive at each fill.
 */
#include "platform/posix/descriptors.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform {

namespace {

// Waits until the descriptor is ready for `events`; a descriptor left in
// non-blocking mode by the parent answers "try again" rather than waiting.
void wait_until_ready(int fd, short events) {
  pollfd ready{fd, events, 0};
  // Only a signal repeats the poll; after any other outcome the caller's next read or write shows
  // the descriptor's state.
  while (poll(&ready, 1, -1) < 0 && errno == EINTR) {
  }
}

bool try_again(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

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
    // With standard error itself failing, the rest of the message is dropped.
    if (written <= 0) break;
    next += written;
    left -= static_cast<std::size_t>(written);
  }
  // Skips destructors and exit handlers, so no FdSink flushes again into the failed descriptor.
  std::_Exit(1);
}

FdSink::FdSink(int fd, char* buffer, std::size_t size) : BlockSink(buffer, size), fd_(fd) {}

// Flushed here because send no longer dispatches to this class once the base destructor runs.
FdSink::~FdSink() { flush(); }

void FdSink::send(const char* data, std::size_t size) {
  const char* from = data;
  const char* last = data + size;
  while (from < last) {
    ssize_t written = ::write(fd_, from, static_cast<size_t>(last - from));
    if (written < 0) {
      int error = errno;
      if (error == EINTR) continue;
      if (try_again(error)) {
        wait_until_ready(fd_, POLLOUT);
        continue;
      }
      fail_on_descriptor("write", error);
    }
    // A write may be partial: if 4 of 10 bytes went out, the loop sends the other 6.
    from += written;
  }
}

FdSource::FdSource(int fd, console::Sink& before_wait, char* buffer, std::size_t size)
    : fd_(fd), before_wait_(before_wait), buffer_(buffer), size_(size) {
  next = buffer_;
  end = buffer_;
}

bool FdSource::fill() {
  before_wait_.flush();
  for (;;) {
    ssize_t got = ::read(fd_, buffer_, size_);
    if (got < 0) {
      int error = errno;
      if (error == EINTR) continue;
      if (try_again(error)) {
        wait_until_ready(fd_, POLLIN);
        continue;
      }
      fail_on_descriptor("read", error);
    }
    next = buffer_;
    // At the end of input got is 0, leaving an empty range and a false result.
    end = buffer_ + got;
    return got > 0;
  }
}

}  // namespace platform
