#ifndef SCICALC_PRECISION_POSITIVE_H
#define SCICALC_PRECISION_POSITIVE_H

#include <cstdint>

#include "precision/extended.h"

#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED

// Positive normal values of the portable extended type, for a loop that only
// ever sees such values: + x / rounded to nearest even exactly as the type's
// own common routes round them (the same steps on the same words), without
// their signs, special values, subnormals or infinities. Whenever a result
// would leave the normal range (where the type takes its other route), `out`
// is set, and the caller must take the type's own steps instead: every value
// from there on is meaningless.
namespace positive {

using u128 = unsigned __int128;
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

// significand x 2^(biased - 16383 - 63), the leading bit set.
struct Value {
  int biased;
  std::uint64_t significand;
};

// The type's value, which must be positive and normal.
inline Value of(extended x) {
  const extended::Encoding e = x.encoding();
  return {e.sign_exponent & 0x7fff, e.significand};
}

inline extended to_extended(Value v) {
  return extended::from_encoding({static_cast<std::uint16_t>(v.biased), v.significand});
}

// A whole number from 1 to 2^63, exactly.
__attribute__((always_inline)) inline Value whole(std::uint64_t n) {
  const int shift = __builtin_clzll(n);
  return {16383 + 63 - shift, n << shift};
}

// The type's round() on its common route: up when the rest passes half, or is
// half and the significand odd; a carry out raises the exponent. `out` is set
// where the type would round below or at the top of the normal range.
__attribute__((always_inline)) inline Value round(int biased, std::uint64_t significand, std::uint64_t rest,
                                                  bool& out) {
  out |= static_cast<unsigned>(biased - 1) >= 0x7ffd;
  significand += rest > kTop - (significand & 1);
  if (__builtin_expect(significand == 0, 0)) {
    significand = kTop;
    ++biased;
  }
  return {biased, significand};
}

__attribute__((always_inline)) inline bool operator==(Value a, Value b) {
  return a.biased == b.biased && a.significand == b.significand;
}

// a + b, both positive: the type's common route for two values of one sign,
// the smaller shifted down by the difference of the exponents, the bits
// shifted out as the rest (a shift of 0 or 1 loses at most one bit, which
// the rest holds too). From 65 places on, b lies below half of a's last place
// and is not zero: the sum rounds to a.
__attribute__((always_inline)) inline Value add(Value a, Value b, bool& out) {
  if (b.biased > a.biased || (b.biased == a.biased && b.significand > a.significand)) {
    const Value c = a;
    a = b;
    b = c;
  }
  const int shift = a.biased - b.biased;
  if (shift == 0) {
    const std::uint64_t sum = a.significand + b.significand;  // carries out
    return round(a.biased + 1, sum >> 1 | kTop, sum << 63, out);
  }
  if (shift >= 64) return shift == 64 ? round(a.biased, a.significand, b.significand, out) : a;
  const std::uint64_t shifted = b.significand >> shift;
  const std::uint64_t lost = b.significand << (64 - shift);
  const std::uint64_t sum = a.significand + shifted;
  if (sum < a.significand) return round(a.biased + 1, sum >> 1 | kTop, sum << 63 | lost >> 1 | (lost & 1), out);
  return round(a.biased, sum, lost, out);
}

// a x b: the exact product of the significands, 127 or 128 bits, rounded.
__attribute__((always_inline)) inline Value multiply(Value a, Value b, bool& out) {
  const u128 product = static_cast<u128>(a.significand) * b.significand;
  const int exponents = a.biased + b.biased;
  if (product >> 127 != 0) {
    return round(exponents - 16382, static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product),
                 out);
  }
  const u128 doubled = product << 1;
  return round(exponents - 16383, static_cast<std::uint64_t>(doubled >> 64), static_cast<std::uint64_t>(doubled),
               out);
}

// a / b: the type's quotient of the significands to 64 bits, the remainder
// against the divisor telling the rest.
__attribute__((always_inline)) inline Value divide(Value a, Value b, bool& out) {
  const bool shifted = a.significand >= b.significand;
  const u128 dividend = static_cast<u128>(a.significand) << (shifted ? 63 : 64);
  std::uint64_t quotient;
  std::uint64_t remainder;
#if defined(__x86_64__)
  std::uint64_t high = static_cast<std::uint64_t>(dividend >> 64);
  std::uint64_t low = static_cast<std::uint64_t>(dividend);
  __asm__("divq %[d]" : "+a"(low), "+d"(high) : [d] "rm"(b.significand) : "cc");
  quotient = low;
  remainder = high;
#else
  quotient = static_cast<std::uint64_t>(dividend / b.significand);
  remainder = static_cast<std::uint64_t>(dividend) - quotient * b.significand;
#endif
  const std::uint64_t other = b.significand - remainder;
  // Half or more where r >= d - r; a sticky bit unless r is 0 or exactly half.
  const std::uint64_t rest = (remainder >= other ? kTop : 0) | (remainder != 0 && remainder != other);
  return round(a.biased - b.biased + (shifted ? 16383 : 16382), quotient, rest, out);
}

// A positive normal value with the type's operators, for code written for
// both: + x and the comparisons, as the steps above, where every value is
// known to stay normal. A zero addend (biased exponent 0) lies more than 65
// places below any value of 1 or more, so a sum with it is that value, as it
// must be.
struct Number {
  Number(extended x) : value(of(x)) {}
  Number(double x) : value(of(x)) {}
  Number(Value v) : value(v) {}
  explicit operator double() const { return static_cast<double>(to_extended(value)); }
  Value value;
};

__attribute__((always_inline)) inline Number operator+(Number a, Number b) {
  bool out = false;
  return add(a.value, b.value, out);
}
__attribute__((always_inline)) inline Number operator*(Number a, Number b) {
  bool out = false;
  return multiply(a.value, b.value, out);
}
__attribute__((always_inline)) inline bool operator<(Number a, Number b) {
  return a.value.biased < b.value.biased ||
         (a.value.biased == b.value.biased && a.value.significand < b.value.significand);
}
__attribute__((always_inline)) inline bool operator>(Number a, Number b) { return b < a; }
__attribute__((always_inline)) inline bool operator<=(Number a, Number b) { return !(b < a); }
__attribute__((always_inline)) inline bool operator>=(Number a, Number b) { return !(a < b); }

}  // namespace positive

#endif

#endif
