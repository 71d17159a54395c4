// The portable extended type's conversions from and to the host's long
// double, whatever format that has.
#include "precision/extended.h"

#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED

#include <cstring>

namespace {

constexpr int kDigits = std::numeric_limits<long double>::digits;
static_assert(kDigits == 53 || kDigits == 64 || kDigits == 106 || kDigits == 113,
              "long double is double, the x87 80-bit format, a pair of doubles or IEEE binary128");

using u128 = unsigned __int128;

}  // namespace

#if __LDBL_MANT_DIG__ == 64

// The x87 format itself (x86-64, little-endian): significand, then sign and exponent.
extended::extended(long double value) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &value, sizeof value);
  Encoding e{};
  std::memcpy(&e.significand, bytes, 8);
  e.sign_exponent = static_cast<std::uint16_t>(bytes[8] | bytes[9] << 8);
  *this = from_encoding(e);
}

extended::operator long double() const {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &significand_, 8);
  bytes[8] = static_cast<unsigned char>(sign_exponent_);
  bytes[9] = static_cast<unsigned char>(sign_exponent_ >> 8);
  long double value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

#elif __LDBL_MANT_DIG__ == 113

// IEEE binary128: the same exponent bias and range as the x87 format, 112
// fraction bits; its bits read as one 128-bit whole number, whose byte order
// is the host's as the floating type's is.
extended::extended(long double value) {
  u128 bits;
  std::memcpy(&bits, &value, sizeof bits);
  const bool negative = (bits >> 127) != 0;
  const std::uint16_t sign = negative ? 0x8000 : 0;
  const int biased = static_cast<int>(bits >> 112) & 0x7fff;
  const u128 fraction = bits & ((static_cast<u128>(1) << 112) - 1);
  if (biased == 0x7fff) {
    *this = fraction != 0 ? nan() : infinity(sign);
  } else if (biased == 0 && fraction == 0) {
    sign_exponent_ = sign;
  } else if (biased == 0) {
    // fraction x 2^(1 - 16383 - 112): normalised, it lies below the normal range.
    const int zeros = leading_zeros(fraction);
    *this = round(negative, 16 - zeros, fraction << zeros);
  } else {
    *this = round(negative, biased, (fraction | static_cast<u128>(1) << 112) << 15);
  }
}

// Exact: the x87 format's values, its subnormals too, are binary128 values.
extended::operator long double() const {
  const u128 sign = static_cast<u128>(is_negative()) << 127;
  u128 bits = sign | static_cast<u128>(0x7fff) << 112;
  if (is_nan()) {
    bits = static_cast<u128>(0x7fff8) << 108;
  } else if (!is_infinite()) {
    const int biased = sign_exponent_ & 0x7fff;
    const u128 fraction = static_cast<u128>(significand_ & ~kTop) << 49;
    // A subnormal's significand lacks the leading bit and is below the least
    // normal binary128 value too.
    bits = sign | static_cast<u128>(biased) << 112 | fraction;
  }
  long double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

#elif __LDBL_MANT_DIG__ == 106

// A pair of doubles, hi + lo with lo at most half a last place of hi: the
// low part is exact, and the sum of the two, exact too, is rounded once.
extended::extended(long double value) {
  const double high = static_cast<double>(value);
  if (high - high != 0) {
    *this = extended(high);
    return;
  }
  const double low = static_cast<double>(value - high);
  // Without a low part the value is the high one, its sign too: -0 + +0
  // would lose the sign of a negative zero.
  *this = low == 0 ? extended(high) : extended(high) + extended(low);
}

// The nearest double, then the rest, exact in a double, as the low part.
extended::operator long double() const {
  const double high = static_cast<double>(*this);
  if (high - high != 0) return high;
  const double low = static_cast<double>(*this - extended(high));
  return static_cast<long double>(high) + low;
}

#else

extended::extended(long double value) : extended(static_cast<double>(value)) {}

extended::operator long double() const { return static_cast<double>(*this); }

#endif

#endif
