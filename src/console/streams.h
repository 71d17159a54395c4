#ifndef SCICALC_CONSOLE_STREAMS_H
#define SCICALC_CONSOLE_STREAMS_H

#include <iosfwd>

#include "console/channel.h"

namespace console {

// Input taken from a C++ stream's buffer: each fill takes what the stream
// buffer holds at that moment (up to 512 characters), so it waits for more
// exactly when the stream's own reads would. Works with any stream buffer;
// what it has taken and the console not yet read is dropped when it is bound
// again.
class StreamSource : public Source {
 public:
  StreamSource() = default;
  StreamSource(const StreamSource&) = delete;
  StreamSource& operator=(const StreamSource&) = delete;

  void bind(std::istream& stream);
  bool fill() override;

 private:
  std::istream* stream_ = nullptr;
  char buffer_[512];
};

// Output passed straight on to a C++ stream's buffer at every write.
class StreamSink : public Sink {
 public:
  void bind(std::ostream& stream) { stream_ = &stream; }
  void put(const char* data, std::size_t size) override;
  void flush() override;

 private:
  std::ostream* stream_ = nullptr;
};

}  // namespace console

#endif
