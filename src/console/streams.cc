/*
 * Moves characters between the console and C++ stream buffers, bypassing the streams' own
 * formatting; bind must come before the first fill or put.
 */
#include "console/streams.h"

#include <istream>
#include <ostream>
#include <streambuf>

namespace console {

void StreamSource::bind(std::istream& stream) {
  stream_ = &stream;
  next = buffer_;
  end = buffer_;
}

bool StreamSource::fill() {
  std::streambuf* from = stream_->rdbuf();
  using traits = std::streambuf::traits_type;
  // The stream buffer refills itself here only when it is empty.
  if (traits::eq_int_type(from->sgetc(), traits::eof())) {
    next = end = buffer_;
    return false;
  }
  // in_avail can report zero even after sgetc has found a character, so at least one is taken; a
  // larger count is capped at the block's size.
  std::streamsize ready = from->in_avail();
  if (ready < 1) ready = 1;
  if (ready > static_cast<std::streamsize>(sizeof buffer_)) ready = sizeof buffer_;
  std::streamsize got = from->sgetn(buffer_, ready);
  next = buffer_;
  end = buffer_ + got;
  return got > 0;
}

void StreamSink::put(const char* data, std::size_t size) {
  stream_->rdbuf()->sputn(data, static_cast<std::streamsize>(size));
}

void StreamSink::flush() { stream_->flush(); }

}  // namespace console
