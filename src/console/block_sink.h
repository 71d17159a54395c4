#ifndef SCICALC_CONSOLE_BLOCK_SINK_H
#define SCICALC_CONSOLE_BLOCK_SINK_H

#include <cstddef>
#include <string>

#include "console/channel.h"

namespace console {

// Output gathered in a block of memory and sent on only when the block is
// full or flushed, so that the device sees large writes however the text was
// cut into pieces. What sends it on is the platform's.
class BlockSink : public Sink {
 public:
  // Gathers into the `size` bytes at `buffer`.
  BlockSink(char* buffer, std::size_t size);
  BlockSink(const BlockSink&) = delete;
  BlockSink& operator=(const BlockSink&) = delete;

  void put(const char* data, std::size_t size) override;
  void flush() override;

  // Sends on everything up to the last line end and hands back, unsent, what
  // follows it: the start of a line that a line editor shows itself.
  std::string take_open_line();

  // Forgets what has not been sent on.
  void discard() { next = buffer_; }

 protected:
  // Sends on the `size` bytes at `data`, all of them, or ends the program.
  virtual void send(const char* data, std::size_t size) = 0;
  // How much of a full block, the `size` bytes at `data`, to send on; the
  // rest is kept, at the start of the block, for the next. All of it unless
  // a sink says otherwise (one that keeps back an unfinished line).
  virtual std::size_t part_to_send(const char* data, std::size_t size) const;

 private:
  // Sends on the block up to `last` and empties it.
  void drain(const char* last);
  // Sends on the part of a full block that part_to_send names.
  void drain_full();
  char* buffer_;
  std::size_t size_;
};

}  // namespace console

#endif
