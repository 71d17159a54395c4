#ifndef SCICALC_PRECISION_DECIMAL_READER_H
#define SCICALC_PRECISION_DECIMAL_READER_H

#include <cfloat>
#include <cstdint>

#include "precision/extended.h"
#include "precision/powers.h"

// Decimal numbers read into float, double and the extended type by the
// program's own code, correctly rounded to nearest even whatever the C
// library linked in would make of them. The text [first, last) is what a
// stream gathers for a number: an optional sign, digits holding at most one
// point, at least one digit, and an optional exponent of an "e" or "E", an
// optional sign and at least one digit. Beyond the largest value the result
// is the infinity of the sign, below half the least subnormal a zero of the
// sign. Exact for a text of any length.
// The quick route below is single operations of float and double in their
// own precision.
static_assert(FLT_EVAL_METHOD == 0, "float and double operations are rounded to their own formats");

namespace precision {

float read_float(const char* first, const char* last);
double read_double(const char* first, const char* last);
extended read_extended(const char* first, const char* last);
// Whether a value read is beyond the range (an infinity of either sign), for
// the callers that refuse such a token; a float read is taken as a double.
inline bool is_infinite(double value) { return value - value != 0; }
#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED
inline bool is_infinite(const extended& value) { return value.is_infinite(); }
#else
inline bool is_infinite(long double value) { return value - value != 0; }
#endif

// The same, chosen by the type of the last argument, for code written once
// for the three types.
inline float read_decimal(const char* first, const char* last, float) { return read_float(first, last); }
inline double read_decimal(const char* first, const char* last, double) { return read_double(first, last); }
inline extended read_decimal(const char* first, const char* last, extended) { return read_extended(first, last); }

// For the read in place of a token it has found long: the text from
// `first` (no sign) read as far as it goes as the decimal described above,
// as read_* reads it. False where it goes on to `end` or has an "e" (and a
// sign) without digits after it; otherwise `stop` is where it stops.
bool read_token(const char* first, const char* end, const char*& stop, float& value);
bool read_token(const char* first, const char* end, const char*& stop, double& value);
bool read_token(const char* first, const char* end, const char*& stop, extended& value);

// The product route alone (decimal_reader.cc): `whole` x 10^exponent, or a
// text as above, by one product of its first 38 digits with 128 bits of a
// power of five. True, with the correctly rounded value, where that product
// shows how the decimal rounds, as it does for all but the decimals within
// about 2^-120 of a rounding boundary (and those beyond 10^-440 to 10^400);
// false where it does not, and the exact routes decide. The read in place
// takes it after read_short; read_* take it the same way.
bool read_product(std::uint64_t whole, int exponent, float& value);
bool read_product(std::uint64_t whole, int exponent, double& value);
bool read_product(std::uint64_t whole, int exponent, extended& value);
bool read_product(const char* first, const char* last, float& value);
bool read_product(const char* first, const char* last, double& value);
bool read_product(const char* first, const char* last, extended& value);

// The same through whole numbers of any size alone, without the quicker
// routes (one rounded operation, the product, or two 64-bit words): for the
// tests that hold those routes against it.
float read_float_exactly(const char* first, const char* last);
double read_double_exactly(const char* first, const char* last);
extended read_extended_exactly(const char* first, const char* last);

// The quick route alone, for a decimal already taken apart: `whole` x
// 10^exponent, the value of a text with at most 19 significant digits. True,
// with the value, where one correctly rounded operation on exact operands
// makes it; false where it does not serve (then the text goes to read_*).
// (Inline, below: it is the common route of every read.)
template <typename T>
bool read_short(std::uint64_t whole, int exponent, T& value);

// The largest k for which 10^k is exact in each type, and the largest whole
// number below which every whole number is: the quick route's bounds.
template <typename T>
struct ShortBounds;
template <>
struct ShortBounds<double> {
  static constexpr int kTens = 22;  // 5^22 < 2^53 <= 5^23
  static constexpr std::uint64_t kWhole = std::uint64_t{1} << 53;
};
// A float goes by way of double (below), within double's bounds.
template <>
struct ShortBounds<float> {
  static constexpr int kTens = ShortBounds<double>::kTens;
  static constexpr std::uint64_t kWhole = ShortBounds<double>::kWhole;
};
template <>
struct ShortBounds<extended> {
  static constexpr int kTens = 27;  // 5^27 < 2^64 <= 5^28
  static constexpr std::uint64_t kWhole = UINT64_MAX;
};

namespace detail {

// 10^0 to 10^27 in each type, each exact where the quick route uses it
// (10^k = 5^k x 2^k, and 5^k fits the significand: see ShortBounds).
template <typename T>
struct Tens {
  T value[28];
  constexpr Tens() : value() {
    T p = 1;
    for (int k = 0; k < 28; ++k) {
      value[k] = p;
      p = p * 10;
    }
  }
};

#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED
template <>
struct Tens<extended> {
  extended value[28];
  constexpr Tens() : value() {
    std::uint64_t five = 1;
    for (int k = 0; k < 28; ++k) {
      extended::Encoding e = extended(five).encoding();
      e.sign_exponent = static_cast<std::uint16_t>(e.sign_exponent + k);
      value[k] = extended::from_encoding(e);
      five *= 5;
    }
  }
};
#endif

}  // namespace detail

// Clinger's quick route: W x 10^e for a whole number W of at most 19 digits.
// W up to ShortBounds<T>::kWhole is exact in T (every whole number up to
// 2^precision is), and so is 10^k up to ShortBounds<T>::kTens. So W x 10^k
// and W / 10^k are single operations on exact operands, which the format's
// arithmetic rounds correctly: the correctly rounded value of the decimal.
// Beyond kTens, W x 10^(e - kTens) is still an exact whole number while it
// stays at most kWhole, and one multiplication by 10^kTens finishes it. No
// result comes near either end of the range: a product is at most
// kWhole x 10^kTens (1.7e17 for float, 9.1e37 for double, 1.9e46 for the
// extended type) and a quotient at least 10^-kTens.
template <typename T>
inline bool read_short(std::uint64_t whole, int exponent, T& value) {
  using Bounds = ShortBounds<T>;
  static constexpr detail::Tens<T> tens;
  if (whole == 0) {
    value = T(0);
    return true;
  }
  if (whole > Bounds::kWhole) return false;
  if (exponent >= 0 && exponent <= Bounds::kTens) {
    value = T(whole) * tens.value[exponent];
    return true;
  }
  if (exponent < 0 && exponent >= -Bounds::kTens) {
    value = T(whole) / tens.value[-exponent];
    return true;
  }
  std::uint64_t product;
  if (exponent > Bounds::kTens && exponent - Bounds::kTens <= 19 &&
      !__builtin_mul_overflow(whole, kPowersOfTen[exponent - Bounds::kTens], &product) && product <= Bounds::kWhole) {
    value = T(product) * tens.value[Bounds::kTens];
    return true;
  }
  return false;
}

// A float by way of double: the double d of the decimal x, correctly rounded
// (above), then rounded to float. Every float and every midpoint between
// two neighbouring floats of the range these decimals reach (10^-22 to
// 2^53 x 10^22 < 9.1 x 10^37, all normal floats) is a double, and rounding
// to nearest is monotone and keeps every double as it is: so where x lies
// below a midpoint m, d <= m, and where above, d >= m. Where d is no
// midpoint, it lies on the same side of each as x, and rounds to the float
// x rounds to. A midpoint has 25 significant bits, the last one set: as a
// double, its fraction's 29 lowest bits are 1 followed by 28 zeros; those
// are left to the other routes.
template <>
inline bool read_short(std::uint64_t whole, int exponent, float& value) {
  double d;
  if (!read_short(whole, exponent, d)) return false;
  constexpr std::uint64_t kBelowFloat = (std::uint64_t{1} << 29) - 1;
  if ((__builtin_bit_cast(std::uint64_t, d) & kBelowFloat) == std::uint64_t{1} << 28) return false;
  value = static_cast<float>(d);
  return true;
}

}  // namespace precision

#endif
