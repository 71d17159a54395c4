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
__attribute__((always_inline)) constexpr Value whole(std::uint64_t n) {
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

// a + b for a >= b: the type's common route for two values of one sign, b's
// significand shifted down by the difference of the exponents and the bits
// shifted out kept as the rest (a difference of 0 shifts out none); a carry
// out of the sum moves it down one place, its last bit joining the rest,
// whose lowest bit stays sticky. From 65 places on, b lies below a quarter of
// a's last place and is not zero: the sum rounds to a.
__attribute__((always_inline)) inline Value add_ordered(Value a, Value b, bool& out) {
  const int shift = a.biased - b.biased;
  if (__builtin_expect(shift < 64, 1)) {
    const std::uint64_t sum = a.significand + (b.significand >> shift);
    const std::uint64_t lost = (b.significand << (63 - shift)) << 1;
    if (__builtin_expect(sum < a.significand, 0)) {
      return round(a.biased + 1, sum >> 1 | kTop, sum << 63 | lost >> 1 | (lost & 1), out);
    }
    return round(a.biased, sum, lost, out);
  }
  return shift == 64 ? round(a.biased, a.significand, b.significand, out) : a;
}

// a + b, both positive: the larger first.
__attribute__((always_inline)) inline Value add(Value a, Value b, bool& out) {
  if (b.biased > a.biased || (b.biased == a.biased && b.significand > a.significand)) return add_ordered(b, a, out);
  return add_ordered(a, b, out);
}

// a x b: the exact product of the significands, 127 or 128 bits, rounded.
// With 127 it moves up one place, which a mask does without a branch: the top
// bit of a product is as good as random.
__attribute__((always_inline)) inline Value multiply(Value a, Value b, bool& out) {
  const u128 product = static_cast<u128>(a.significand) * b.significand;
  const std::uint64_t high = static_cast<std::uint64_t>(product >> 64);
  const std::uint64_t low = static_cast<std::uint64_t>(product);
  const std::uint64_t top = high >> 63;
  const std::uint64_t up = top - 1;  // all ones when the product moves up one place
  return round(a.biased + b.biased - 16383 + static_cast<int>(top), high + (up & (high + (low >> 63))),
               low + (up & low), out);
}

// a / b: the type's quotient of the significands to 64 bits, the dividend
// shifted up 63 places where a's significand is at least b's and 64
// otherwise (its high word below b's either way), without a branch; the
// remainder r against d - r (d the divisor) tells the rest. It is up exactly
// when r passes d - r: a quotient of two 64-bit significands never lies half
// way between two 64-bit ones (that would make the dividend (2q + 1) times
// d's odd part, at least 2^64, q being at least 2^63), and rounding up never
// carries out of the significand (the quotient would be at least 2^64 - 1/2,
// which puts a less than d 2^-65, below 1, under d where it is shifted by 64,
// and above 2d - 1, at least 2^64, where it is shifted by 63).
__attribute__((always_inline)) inline Value divide(Value a, Value b, bool& out) {
  const std::uint64_t shifted = a.significand >= b.significand;
  std::uint64_t high = a.significand >> shifted;
  std::uint64_t low = (a.significand << 63) & (std::uint64_t{0} - shifted);
  std::uint64_t quotient;
  std::uint64_t remainder;
#if defined(__x86_64__)
  __asm__("divq %[d]" : "+a"(low), "+d"(high) : [d] "r"(b.significand) : "cc");
  quotient = low;
  remainder = high;
#else
  const u128 dividend = static_cast<u128>(high) << 64 | low;
  quotient = static_cast<std::uint64_t>(dividend / b.significand);
  remainder = low - quotient * b.significand;
#endif
  const int biased = a.biased - b.biased + 16382 + static_cast<int>(shifted);
  out |= static_cast<unsigned>(biased - 1) >= 0x7ffd;
  return {biased, quotient + (remainder > b.significand - remainder)};
}

// The reciprocal of b's significand d for divide_with_reciprocal() and
// divide_by(): floor((2^128 - 1) / d) less 2^64, which fits in 64 bits as d
// has its leading bit set.
constexpr std::uint64_t reciprocal(Value b) { return static_cast<std::uint64_t>(~u128{0} / b.significand); }

// a / b as divide() gives it, for a b whose reciprocal() is at hand: the
// quotient and remainder of the same 128-bit dividend by d from two products
// instead of a division (the known division of two words by one with a
// reciprocal). With v the reciprocal and u1, u0 the dividend's words, u1
// below d, the high word of v u1 + (u1, u0), plus 1, is the quotient or one
// above it, and the remainder u0 less that times d (modulo 2^64) tells which
// by its passing the low word; a last correction of one more is rare (never
// seen with the dividends of divide(), whose low word is 0 or 2^63, but kept
// for any).
__attribute__((always_inline)) inline Value divide_with_reciprocal(Value a, Value b, std::uint64_t v, bool& out) {
  const std::uint64_t d = b.significand;
  const std::uint64_t shifted = a.significand >= d;
  const std::uint64_t u1 = a.significand >> shifted;
  const std::uint64_t u0 = (a.significand << 63) & (std::uint64_t{0} - shifted);
  const u128 estimate = static_cast<u128>(v) * u1 + (static_cast<u128>(u1) << 64 | u0);
  std::uint64_t quotient = static_cast<std::uint64_t>(estimate >> 64) + 1;
  std::uint64_t remainder = u0 - quotient * d;
  const std::uint64_t over = std::uint64_t{0} - static_cast<std::uint64_t>(remainder > static_cast<std::uint64_t>(estimate));
  quotient += over;  // one less where the remainder passed the low word
  remainder += over & d;
  if (__builtin_expect(remainder >= d, 0)) {
    ++quotient;
    remainder -= d;
  }
  // Rounded as in divide().
  const int biased = a.biased - b.biased + 16382 + static_cast<int>(shifted);
  out |= static_cast<unsigned>(biased - 1) >= 0x7ffd;
  return {biased, quotient + (remainder > d - remainder)};
}

// a / b for a divisor with its reciprocal at hand, by whichever is faster:
// x86-64's division of two words by one takes fewer cycles than the two
// products, elsewhere a 128-bit division is a call to a slow routine.
__attribute__((always_inline)) inline Value divide_by(Value a, Value b, std::uint64_t v, bool& out) {
#if defined(__x86_64__)
  (void)v;
  return divide(a, b, out);
#else
  return divide_with_reciprocal(a, b, v, out);
#endif
}

// v with the sign bit `sign` (0 or 1) rounded to a double as the type rounds
// it, into x: false where the double would not be normal. Within the normal
// doubles the type's narrowing keeps the top 53 bits and rounds on the 11
// below them, ties to even; the kept leading bit adds the 1 left out of the
// exponent field, and a carry runs on into it (at the top into the infinity,
// as there too).
__attribute__((always_inline)) inline bool to_normal_double(Value v, std::uint64_t sign, double& x) {
  const int target = v.biased - (16383 - 1023);  // the double's biased exponent
  if (static_cast<unsigned>(target - 1) >= 2046) return false;
  std::uint64_t kept = v.significand >> 11;
  const std::uint64_t dropped = v.significand & 0x7ff;
  kept += dropped > 0x400 || (dropped == 0x400 && (kept & 1) != 0);
  x = __builtin_bit_cast(double, sign << 63 | ((static_cast<std::uint64_t>(target - 1) << 52) + kept));
  return true;
}

// The same for a float, which keeps 24 bits and rounds on the 40 below them:
// false where the float would not be normal.
__attribute__((always_inline)) inline bool to_normal_float(Value v, float& x) {
  const int target = v.biased - (16383 - 127);  // the float's biased exponent
  if (static_cast<unsigned>(target - 1) >= 254) return false;
  std::uint32_t kept = static_cast<std::uint32_t>(v.significand >> 40);
  const std::uint64_t dropped = v.significand & ((std::uint64_t{1} << 40) - 1);
  const std::uint64_t half = std::uint64_t{1} << 39;
  kept += dropped > half || (dropped == half && (kept & 1) != 0);
  x = __builtin_bit_cast(float, (static_cast<std::uint32_t>(target - 1) << 23) + kept);
  return true;
}

// The double nearest the value, ties to even, as the type narrows it.
inline double to_double(Value v) {
  double x;
  if (__builtin_expect(to_normal_double(v, 0, x), 1)) return x;
  return static_cast<double>(to_extended(v));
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
  explicit operator double() const { return to_double(value); }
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
