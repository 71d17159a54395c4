#include "console/extraction.h"

#include <istream>
#include <locale>
#include <streambuf>

#include "console/extended_input.h"

namespace console {

namespace {

// A stream buffer whose get area is the source's own buffer.
class SourceBuf : public std::streambuf {
 public:
  void use(Source& source) {
    source_ = &source;
    setg(source.next, source.next, source.end);
  }
  void give_back() { source_->next = gptr(); }

 protected:
  int_type underflow() override {
    source_->next = gptr();
    bool more = source_->fill();
    setg(source_->next, source_->next, source_->end);
    return more ? traits_type::to_int_type(*gptr()) : traits_type::eof();
  }

 private:
  Source* source_ = nullptr;
};

// The stream over that buffer, in the classic locale.
struct Reader {
  Reader() : stream(&buffer) { stream.imbue(std::locale::classic()); }
  SourceBuf buffer;
  std::istream stream;
};

Reader& the_reader() {
  static Reader reader;
  return reader;
}

template <typename T>
Extraction extract(Source& source, T& value) {
  Reader& reader = the_reader();
  reader.buffer.use(source);
  reader.stream.clear();
  reader.stream >> value;
  reader.buffer.give_back();
  return {!reader.stream.fail(), reader.stream.eof()};
}

}  // namespace

Extraction extract_formatted(Source& source, int& value) { return extract(source, value); }
Extraction extract_formatted(Source& source, float& value) { return extract(source, value); }
Extraction extract_formatted(Source& source, double& value) { return extract(source, value); }
Extraction extract_formatted(Source& source, extended& value) { return extract(source, value); }

}  // namespace console
