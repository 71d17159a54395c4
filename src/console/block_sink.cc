/*
 * Gathers text in a caller's block, with the unsent bytes between buffer_ and next. Sink::write
 * copies short text in directly and leaves the rest to put, which calls drain_full whenever no
 * room is left. Bytes leave only through the subclass's send.
 */
#include "console/block_sink.h"

#include <cstring>

namespace console {

BlockSink::BlockSink(char* buffer, std::size_t size) : buffer_(buffer), size_(size) {
  next = buffer_;
  end = buffer_ + size_;
}

void BlockSink::drain(const char* last) {
  if (last > buffer_) send(buffer_, static_cast<std::size_t>(last - buffer_));
  next = buffer_;
}

std::size_t BlockSink::part_to_send(const char*, std::size_t size) const { return size; }

void BlockSink::drain_full() {
  const std::size_t used = static_cast<std::size_t>(next - buffer_);
  std::size_t part = part_to_send(buffer_, used);
  // A part of 0 would free no room and keep put looping; one above used would wrap used - part.
  if (part == 0 || part > used) part = used;
  send(buffer_, part);
  // With 10 bytes used and a part of 3, the 7 kept overlap their new place, hence memmove.
  std::memmove(buffer_, buffer_ + part, used - part);
  next = buffer_ + (used - part);
}

// Fills the block to its end, sends it (or the part its sink names), and goes on.
void BlockSink::put(const char* data, std::size_t size) {
  while (size > 0) {
    std::size_t room = static_cast<std::size_t>(end - next);
    if (room == 0) {
      drain_full();
      continue;
    }
    std::size_t piece = size < room ? size : room;
    std::memcpy(next, data, piece);
    next += piece;
    data += piece;
    size -= piece;
  }
}

void BlockSink::flush() { drain(next); }

std::string BlockSink::take_open_line() {
  char* start = next;
  while (start > buffer_ && start[-1] != '\n') --start;
  // Copied before drain, which resets next.
  std::string open(start, next);
  drain(start);
  return open;
}

}  // namespace console
