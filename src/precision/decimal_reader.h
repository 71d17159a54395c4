#ifndef SCICALC_PRECISION_DECIMAL_READER_H
#define SCICALC_PRECISION_DECIMAL_READER_H

#include <cstdint>

#include "precision/extended.h"

// Decimal numbers read into float, double and the extended type by the
// program's own code, correctly rounded to nearest even whatever the C
// library linked in would make of them. The text [first, last) is what a
// stream gathers for a number: an optional sign, digits holding at most one
// point, at least one digit, and an optional exponent of an "e" or "E", an
// optional sign and at least one digit. Beyond the largest value the result
// is the infinity of the sign, below half the least subnormal a zero of the
// sign. Exact for a text of any length.
namespace precision {

float read_float(const char* first, const char* last);
double read_double(const char* first, const char* last);
extended read_extended(const char* first, const char* last);

// The same through whole numbers alone, without the quick routes: for the
// tests that hold the quick routes against it.
float read_float_exactly(const char* first, const char* last);
double read_double_exactly(const char* first, const char* last);
extended read_extended_exactly(const char* first, const char* last);

// The quick route alone, for a decimal already taken apart: `whole` x
// 10^exponent, the value of a text with at most 19 significant digits. True,
// with the value, where one correctly rounded operation on exact operands
// makes it; false where it does not serve (then the text goes to read_*).
bool read_short(std::uint64_t whole, int exponent, float& value);
bool read_short(std::uint64_t whole, int exponent, double& value);
bool read_short(std::uint64_t whole, int exponent, extended& value);

// The largest k for which 10^k is exact in each type, and the largest whole
// number below which every whole number is: the quick route's bounds.
template <typename T>
struct ShortBounds;
template <>
struct ShortBounds<float> {
  static constexpr int kTens = 10;  // 5^10 < 2^24 <= 5^11
  static constexpr std::uint64_t kWhole = std::uint64_t{1} << 24;
};
template <>
struct ShortBounds<double> {
  static constexpr int kTens = 22;  // 5^22 < 2^53 <= 5^23
  static constexpr std::uint64_t kWhole = std::uint64_t{1} << 53;
};
template <>
struct ShortBounds<extended> {
  static constexpr int kTens = 27;  // 5^27 < 2^64 <= 5^28
  static constexpr std::uint64_t kWhole = UINT64_MAX;
};

}  // namespace precision

#endif
