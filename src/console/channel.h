#ifndef SCICALC_CONSOLE_CHANNEL_H
#define SCICALC_CONSOLE_CHANNEL_H

#include <cstddef>
#include <cstring>

// The console's own input and output buffers. The reads and writes work on
// the characters in them directly; nothing here is a C++ stream, so a piped
// run never builds a stream or a locale.
namespace console {

// Input read ahead: [next, end) holds what has arrived and is not yet taken.
class Source {
 public:
  virtual ~Source() = default;
  // Replaces the buffer's contents with more input and returns true, or
  // empties it and returns false at the end of the input (at a terminal also
  // when the wait for a line was interrupted); may wait for the input.
  virtual bool fill() = 0;

  char* next = nullptr;
  char* end = nullptr;
};

// Output buffer: [next, end) is the room left in it.
class Sink {
 public:
  virtual ~Sink() = default;
  // Takes text that does not fit in the room left.
  virtual void put(const char* data, std::size_t size) = 0;
  // Sends on everything written so far.
  virtual void flush() = 0;

  // Writes text exactly as given. A sink without a buffer of its own (both
  // pointers null) has no room: everything goes to put().
  void write(const char* data, std::size_t size) {
    if (size < static_cast<std::size_t>(end - next)) {
      std::memcpy(next, data, size);
      next += size;
    } else {
      put(data, size);
    }
  }

  char* next = nullptr;
  char* end = nullptr;
};

}  // namespace console

#endif
