#include "console/extraction.h"


#include <cstdlib>
#include <istream>
#include <limits>
#include <locale>
#include <streambuf>
#include <type_traits>

#include "console/decimal_token.h"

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

// A real number is taken as the stream's extraction takes it, but kept in
// the bounded form of DecimalToken, so that no token, however long, takes
// more memory than that; the C library (or the portable type) converts the
// bounded text, as the extraction converts what it gathered: a token the
// conversion does not take whole reads as 0, one beyond the range as the
// largest value of its sign, and both fail.

// The bounded text holds digits, a sign and an exponent but never a decimal
// point, so no locale can change how the C library reads it.
void convert(const char* text, float& value) { value = std::strtof(text, nullptr); }
void convert(const char* text, double& value) { value = std::strtod(text, nullptr); }
bool is_infinite(double value) { return value - value != 0; }
#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED
void convert(const char* text, extended& value) { value = extended::from_decimal(text); }
bool is_infinite(const extended& value) { return value.is_infinite(); }
#else
void convert(const char* text, long double& value) { value = std::strtold(text, nullptr); }
bool is_infinite(long double value) { return value - value != 0; }
#endif

template <typename T>
T largest() {
  if constexpr (std::is_same_v<T, extended>) {
#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED
    return extended::largest();
#else
    return std::numeric_limits<long double>::max();
#endif
  } else {
    return std::numeric_limits<T>::max();
  }
}

template <typename T>
Extraction extract_real(Source& source, T& value) {
  DecimalToken token;
  bool ended = false;
  for (;;) {
    std::size_t taken = token.take(source.next, source.end);
    source.next += taken;
    if (source.next < source.end) break;
    if (!source.fill()) {
      ended = true;
      break;
    }
  }
  if (!token.complete()) {
    value = 0;
    return {false, ended};
  }
  T converted;
  convert(token.text(), converted);
  if (is_infinite(converted)) {
    value = converted < 0 ? -largest<T>() : largest<T>();
    return {false, ended};
  }
  value = converted;
  return {true, ended};
}

}  // namespace

Extraction extract_formatted(Source& source, int& value) { return extract(source, value); }
Extraction extract_formatted(Source& source, float& value) { return extract_real(source, value); }
Extraction extract_formatted(Source& source, double& value) { return extract_real(source, value); }
Extraction extract_formatted(Source& source, extended& value) { return extract_real(source, value); }

}  // namespace console
