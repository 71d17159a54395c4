#include "console/extraction.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "console/decimal_token.h"
#include "precision/decimal_reader.h"

namespace console {

namespace {

// A whole number, taken as the stream's extraction of an int takes it in the
// classic locale: an optional sign, then decimal digits up to the first
// character that is not one. No digit reads as 0 and fails; the value is the
// digits' value as a long, and one beyond the range of int reads as the end
// of that range and fails (so does one beyond long, as its end, which lies
// further out still). The magnitude is held only up to 2^32, past both ends.
Extraction extract_whole(Source& source, int& value) {
  bool ended = false;
  // The character at the front of the source, filled up as needed; false at
  // the end of the input.
  auto front = [&]() {
    while (source.next == source.end) {
      if (!source.fill()) {
        ended = true;
        return false;
      }
    }
    return true;
  };
  bool negative = false;
  if (front() && (*source.next == '-' || *source.next == '+')) negative = *source.next++ == '-';
  bool digit = false;
  std::uint64_t magnitude = 0;
  constexpr std::uint64_t kCap = std::uint64_t{1} << 32;
  while (front()) {
    const unsigned d = static_cast<unsigned>(static_cast<unsigned char>(*source.next)) - '0';
    if (d >= 10) break;
    ++source.next;
    digit = true;
    magnitude = magnitude * 10 + d;
    if (magnitude > kCap) magnitude = kCap;
  }
  if (!digit) {
    value = 0;
    return {false, ended};
  }
  constexpr std::uint64_t kLeast = std::uint64_t{1} << 31;  // the magnitude of INT_MIN
  if (negative ? magnitude > kLeast : magnitude > kLeast - 1) {
    value = negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return {false, ended};
  }
  value = negative ? static_cast<int>(-static_cast<std::int64_t>(magnitude)) : static_cast<int>(magnitude);
  return {true, ended};
}

// A real number is taken as the stream's extraction takes it, but kept in
// the bounded form of DecimalToken, so that no token, however long, takes
// more memory than that; the program's own reader converts the bounded text,
// as the extraction converts what it gathered: a token not taken whole reads
// as 0, one beyond the range as the largest value of its sign, and both fail.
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
  const char* text = token.text();
  T converted = precision::read_decimal(text, text + std::strlen(text), T());
  if (precision::is_infinite(converted)) {
    value = converted < 0 ? -largest<T>() : largest<T>();
    return {false, ended};
  }
  value = converted;
  return {true, ended};
}

}  // namespace

Extraction extract_formatted(Source& source, int& value) { return extract_whole(source, value); }
Extraction extract_formatted(Source& source, float& value) { return extract_real(source, value); }
Extraction extract_formatted(Source& source, double& value) { return extract_real(source, value); }
Extraction extract_formatted(Source& source, extended& value) { return extract_real(source, value); }

}  // namespace console
