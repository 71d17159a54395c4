#ifndef SCICALC_PRECISION_EXTENDED_H
#define SCICALC_PRECISION_EXTENDED_H

#include <limits>

// extended: the calculator's extended precision, the format with a 64-bit
// significand and a 15-bit exponent (the x87 80-bit format), every operation
// rounded to nearest even, with subnormals, signed zeros, infinities and NaN.
// Where long double is that format, extended is long double itself; elsewhere,
// or when built with SCICALC_PORTABLE_EXTENDED, it is a value class that
// rounds each step to the format exactly as the x87 unit does, in plain 64-
// and 128-bit integer arithmetic.

#if !defined(SCICALC_PORTABLE_EXTENDED) || !SCICALC_PORTABLE_EXTENDED

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::min_exponent == -16381 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "long double is not the 80-bit extended format here: configure with -DSCICALC_PORTABLE_EXTENDED=ON");
using extended = long double;

#else

#include <cstdint>

static_assert(sizeof(long long) == 8, "64-bit whole numbers");

// The operations are small: inlined where they are used, they cost a few
// instructions on the common route.
#define SCICALC_EXTENDED_INLINE __attribute__((always_inline)) inline

// A value is held in the x87 encoding itself: the sign and the biased 15-bit
// exponent, and the 64-bit significand with its explicit leading bit. A
// finite value is significand x 2^(max(biased, 1) - 16383 - 63); the leading
// bit is set for biased exponents 1 to 0x7ffe and clear for the subnormals
// and zeros of biased exponent 0. 0x7fff holds the infinities (significand
// 2^63) and NaN, which has one encoding, the positive quiet NaN.
class extended {
 public:
  // +0.
  constexpr extended() = default;

  // Exact conversions: every value of these types is an extended value.
  constexpr extended(double value) {
    const std::uint64_t bits = __builtin_bit_cast(std::uint64_t, value);
    const std::uint16_t sign = (bits >> 63) != 0 ? 0x8000 : 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7ff) {
      *this = fraction != 0 ? nan() : infinity(sign);
    } else if (biased == 0 && fraction == 0) {
      sign_exponent_ = sign;
    } else if (biased == 0) {
      // fraction x 2^-1074, normalised.
      const int shift = __builtin_clzll(fraction);
      set(sign, 15372 - shift, fraction << shift);
    } else {
      set(sign, biased + (16383 - 1023), (fraction | std::uint64_t{1} << 52) << 11);
    }
  }
  constexpr extended(float value) : extended(static_cast<double>(value)) {}
  constexpr extended(int value) : extended(static_cast<long long>(value)) {}
  constexpr extended(long value) : extended(static_cast<long long>(value)) {}
  constexpr extended(long long value) {
    // The magnitude as unsigned, which holds that of the lowest value too.
    const std::uint64_t magnitude =
        value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    set_whole(value < 0, magnitude);
  }
  constexpr extended(unsigned value) : extended(static_cast<unsigned long long>(value)) {}
  constexpr extended(unsigned long value) : extended(static_cast<unsigned long long>(value)) {}
  constexpr extended(unsigned long long value) { set_whole(false, value); }
  // The host's long double, rounded to nearest even where it is wider.
  extended(long double value);

  // One rounding to nearest even, from the extended value.
  explicit operator float() const {
    return __builtin_bit_cast(float, static_cast<std::uint32_t>(narrowed(23, 127)));
  }
  explicit operator double() const { return __builtin_bit_cast(double, narrowed(52, 1023)); }
  explicit operator long double() const;
  // Toward zero; NaN and values beyond the range give the lowest value, as the
  // x87 unit's integer store does.
  explicit operator long long() const {
    const int biased = sign_exponent_ & 0x7fff;
    if (biased < 16383) return 0;  // below 1 in magnitude, subnormals and zeros
    if (biased >= 16383 + 63) return std::numeric_limits<long long>::min();  // 2^63 and beyond, inf and NaN
    const std::uint64_t magnitude = significand_ >> (16383 + 63 - biased);
    return static_cast<long long>(is_negative() ? std::uint64_t{0} - magnitude : magnitude);
  }
#if __SIZEOF_LONG__ == 8
  // std::int64_t where that is long.
  explicit operator long() const { return static_cast<long>(static_cast<long long>(*this)); }
#endif

  // The sign changed, exactly.
  constexpr extended operator-() const {
    extended negated = *this;
    if (!is_nan()) negated.sign_exponent_ ^= 0x8000;
    return negated;
  }

  friend SCICALC_EXTENDED_INLINE constexpr extended operator+(const extended& a, const extended& b) {
    return add(a, b.sign_exponent_, b.significand_);
  }
  friend SCICALC_EXTENDED_INLINE constexpr extended operator-(const extended& a, const extended& b) {
    return add(a, b.sign_exponent_ ^ 0x8000, b.significand_);
  }
  friend SCICALC_EXTENDED_INLINE constexpr extended operator*(const extended& a, const extended& b) {
    return multiply(a, b);
  }
  friend SCICALC_EXTENDED_INLINE extended operator/(const extended& a, const extended& b) { return divide(a, b); }
  constexpr extended& operator+=(const extended& b) { return *this = *this + b; }
  constexpr extended& operator-=(const extended& b) { return *this = *this - b; }
  constexpr extended& operator*=(const extended& b) { return *this = *this * b; }
  extended& operator/=(const extended& b) { return *this = *this / b; }

  // IEEE comparisons: NaN is unordered and unequal to everything.
  friend SCICALC_EXTENDED_INLINE constexpr bool operator==(const extended& a, const extended& b) {
    return !a.is_nan() && !b.is_nan() && a.order() == b.order();
  }
  friend constexpr bool operator!=(const extended& a, const extended& b) { return !(a == b); }
  friend SCICALC_EXTENDED_INLINE constexpr bool operator<(const extended& a, const extended& b) {
    return !a.is_nan() && !b.is_nan() && a.order() < b.order();
  }
  friend SCICALC_EXTENDED_INLINE constexpr bool operator<=(const extended& a, const extended& b) {
    return !a.is_nan() && !b.is_nan() && a.order() <= b.order();
  }
  friend constexpr bool operator>(const extended& a, const extended& b) { return b < a; }
  friend constexpr bool operator>=(const extended& a, const extended& b) { return b <= a; }

  // The largest finite value, (2 - 2^-63) x 2^16383.
  static constexpr extended largest() { return from_encoding({0x7ffe, ~std::uint64_t{0}}); }

  // The value in the x87 encoding: the sign and the biased 15-bit exponent,
  // and the significand with its explicit leading bit. NaN is encoded as the
  // positive quiet NaN.
  struct Encoding {
    std::uint16_t sign_exponent;
    std::uint64_t significand;
  };
  constexpr Encoding encoding() const { return {sign_exponent_, significand_}; }
  // The value of an encoding; the x87 unit's non-canonical encodings
  // (unnormals, pseudo-denormals and the like) are not accepted.
  static constexpr extended from_encoding(Encoding e) {
    extended value;
    if ((e.sign_exponent & 0x7fff) == 0x7fff && e.significand << 1 != 0) return nan();
    value.sign_exponent_ = e.sign_exponent;
    value.significand_ = e.significand;
    return value;
  }

  // The decimal number `text`, rounded to nearest even; +-inf beyond the
  // largest value. `text` is what a stream gathers for a number: an optional
  // sign, digits holding at most one point, at least one digit, and an
  // optional exponent of an "e" or "E", an optional sign and at least one
  // digit. Exact for a text of any length.
  static extended from_decimal(const char* text);
  // The same for the text [first, last).
  static extended from_decimal(const char* first, const char* last);
  // The same without the quick routes, through whole numbers only: for the
  // tests that compare the two.
  static extended from_decimal_by_whole_numbers(const char* first, const char* last);
  // The decimal [first, last) rounded to odd: its first 64 bits, the last of
  // them set where anything was left out (the least subnormal for a value
  // that is not 0 but lies below it). A value so read and then narrowed to
  // double or float rounds as the decimal read once into that type does: the
  // reading of a C++ library without one of its own for the two types.
  static extended from_decimal_to_odd(const char* first, const char* last);

  constexpr bool is_nan() const { return (sign_exponent_ & 0x7fff) == 0x7fff && significand_ << 1 != 0; }
  constexpr bool is_infinite() const { return (sign_exponent_ & 0x7fff) == 0x7fff && significand_ << 1 == 0; }
  constexpr bool is_zero() const { return significand_ == 0; }
  // The sign bit; false for NaN.
  constexpr bool is_negative() const { return (sign_exponent_ & 0x8000) != 0; }

  // For a finite non-zero value: its first `count` (1 to 17) significant
  // decimal digits, rounded to nearest even, into `digits` (at least count + 2
  // bytes, ended by '\0', no sign), and the decimal exponent of the first digit.
  std::int64_t decimal_digits(char* digits, int count) const;

 private:
  using u128 = unsigned __int128;
  static constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

  struct Decimal;
  static extended from_whole_numbers(const Decimal& d, bool to_odd = false);

  static constexpr extended nan() {
    extended value;
    value.sign_exponent_ = 0x7fff;
    value.significand_ = std::uint64_t{3} << 62;
    return value;
  }
  static constexpr extended infinity(std::uint16_t sign) {
    extended value;
    value.sign_exponent_ = static_cast<std::uint16_t>(sign | 0x7fff);
    value.significand_ = kTop;
    return value;
  }
  constexpr void set(std::uint16_t sign, int biased, std::uint64_t significand) {
    sign_exponent_ = static_cast<std::uint16_t>(sign | biased);
    significand_ = significand;
  }
  constexpr void set_whole(bool negative, std::uint64_t magnitude) {
    if (magnitude == 0) return;
    const int shift = __builtin_clzll(magnitude);
    set(negative ? 0x8000 : 0, 16383 + 63 - shift, magnitude << shift);
  }

  static constexpr int leading_zeros(u128 x) {
    const std::uint64_t high = static_cast<std::uint64_t>(x >> 64);
    return high != 0 ? __builtin_clzll(high) : 64 + __builtin_clzll(static_cast<std::uint64_t>(x));
  }

  // The value (significand + rest / 2^64) x 2^(biased - 16383 - 63), the
  // significand's leading bit set, rounded to nearest even into the format:
  // below the normal range it is first shifted down to the subnormals' scale
  // (the bits shifted out kept as a sticky bit), so it is rounded once; a
  // carry out of the significand raises the exponent; from 0x7fff on it is
  // infinite. The rest's top bit is the half unit.
  __attribute__((always_inline)) static constexpr extended round(bool negative, int biased,
                                                                std::uint64_t significand, std::uint64_t rest) {
    const std::uint16_t sign = negative ? 0x8000 : 0;
    extended value;
    if (__builtin_expect(static_cast<unsigned>(biased - 1) < 0x7ffd, 1)) {
      // Within the normal range, where a carry cannot reach the infinities:
      // up when the rest passes half, or is half and the significand odd.
      significand += rest > kTop - (significand & 1);
      if (__builtin_expect(significand == 0, 0)) {
        significand = kTop;
        ++biased;
      }
      value.set(sign, biased, significand);
      return value;
    }
    return round_at_the_ends(negative, biased, significand, rest);
  }

  // round() below the normal range and at its top.
  static constexpr extended round_at_the_ends(bool negative, int biased, std::uint64_t significand,
                                              std::uint64_t rest) {
    const std::uint16_t sign = negative ? 0x8000 : 0;
    extended value;
    if (biased <= 0) {
      const int shift = 1 - biased;
      if (shift < 64) {
        rest = significand << (64 - shift) | rest >> shift | (rest << (64 - shift) != 0);
        significand >>= shift;
      } else {
        const int more = shift - 64;
        const std::uint64_t low = more == 0 ? significand
                                  : more < 64 ? significand >> more | (significand << (64 - more) != 0)
                                              : significand != 0;
        rest = low | (rest != 0);
        significand = 0;
      }
      significand += rest > kTop || (rest == kTop && (significand & 1) != 0);
      // A carry into the leading bit makes the least normal value.
      value.set(sign, static_cast<int>(significand >> 63), significand);
      return value;
    }
    if (rest > kTop || (rest == kTop && (significand & 1) != 0)) {
      if (++significand == 0) {
        significand = kTop;
        ++biased;
      }
    }
    if (biased >= 0x7fff) return infinity(sign);
    value.set(sign, biased, significand);
    return value;
  }

  // A 128-bit fraction whose top bit is set, times 2^(biased - 16383 - 63 - 64),
  // rounded; the lowest bit may be a sticky one.
  __attribute__((always_inline)) static constexpr extended round(bool negative, int biased, u128 bits) {
    return round(negative, biased, static_cast<std::uint64_t>(bits >> 64), static_cast<std::uint64_t>(bits));
  }

  // a + b, b given by its encoding (with its sign changed for a - b). Both
  // significands are placed at bit 126 of a 128-bit word, the smaller one
  // shifted down by the difference of the exponents with the bits shifted
  // out kept as a sticky lowest bit. That word holds every bit the rounding
  // needs: when the shift is 2 or more, at most one bit cancels, the sum's
  // last place is at bit 61 or above and the sticky bit at bit 0 lies
  // strictly between the same two multiples of 2 as the exact sum, so neither
  // is on a rounding boundary and both round alike; a shift of 0 or 1 loses
  // no bit. An exact zero is +0 (round to nearest), unless both are -0.
  __attribute__((always_inline)) static constexpr extended add(const extended& a, std::uint16_t b_sign_exponent,
                                                              std::uint64_t b_significand) {
    std::uint16_t ae = a.sign_exponent_;
    std::uint64_t as = a.significand_;
    std::uint16_t be = b_sign_exponent;
    std::uint64_t bs = b_significand;
    if (__builtin_expect(both_normal(ae, be), 1)) {
      // The common route, for two normal values, in 64-bit words: the
      // smaller significand shifted down by 2 to 63 places, the bits shifted
      // out as the rest. A sum carries at most one place up; a difference
      // keeps a leading bit at 62 or above, so it moves at most one place
      // down, and the rest moves with it whole. From 66 places on, b is
      // below a quarter of a's last place, and below a quarter of the gap to
      // the value under a when that is half as wide: a + b rounds to a.
      const int ea = ae & 0x7fff;
      const int eb = be & 0x7fff;
      const bool swap = eb > ea || (eb == ea && bs > as);
      const std::uint16_t high_exponent = swap ? be : ae;
      const std::uint64_t high = swap ? bs : as;
      const std::uint64_t low = swap ? as : bs;
      const int shift = swap ? eb - ea : ea - eb;
      const bool negative = (high_exponent & 0x8000) != 0;
      const int biased = high_exponent & 0x7fff;
      if (__builtin_expect(static_cast<unsigned>(shift - 2) < 62, 1)) {
        const std::uint64_t shifted = low >> shift;
        const std::uint64_t lost = low << (64 - shift);
        if (((ae ^ be) & 0x8000) == 0) {
          const std::uint64_t sum = high + shifted;
          if (sum < high) return round(negative, biased + 1, sum >> 1 | kTop, sum << 63 | lost >> 1 | (lost & 1));
          return round(negative, biased, sum, lost);
        }
        const std::uint64_t difference = high - shifted - (lost != 0);
        const std::uint64_t rest = std::uint64_t{0} - lost;
        if (difference >> 63 != 0) return round(negative, biased, difference, rest);
        return round(negative, biased - 1, difference << 1 | rest >> 63, rest << 1);
      }
      if (shift >= 66) return from_encoding({high_exponent, high});
    } else {
      extended special;
      if (add_special(a, be, bs, special)) return special;
    }
    // Otherwise (subnormals, or exponents 0, 1, 64 or 65 apart) in 128-bit
    // words. The larger magnitude first.
    if ((be & 0x7fff) > (ae & 0x7fff) || ((be & 0x7fff) == (ae & 0x7fff) && bs > as)) {
      const std::uint16_t e = ae;
      ae = be;
      be = e;
      const std::uint64_t s = as;
      as = bs;
      bs = s;
    }
    const int xa = (ae & 0x7fff) != 0 ? ae & 0x7fff : 1;
    const int xb = (be & 0x7fff) != 0 ? be & 0x7fff : 1;
    const int shift = xa - xb;
    const u128 big = static_cast<u128>(as) << 63;
    u128 small = static_cast<u128>(bs) << 63;
    if (shift >= 128) {
      small = 1;
    } else if (shift > 0) {
      small = small >> shift | (small << (128 - shift) != 0);
    }
    u128 sum = ((ae ^ be) & 0x8000) == 0 ? big + small : big - small;
    if (sum == 0) return extended();
    const int zeros = leading_zeros(sum);
    return round((ae & 0x8000) != 0, xa + 1 - zeros, sum << zeros);
  }

  // Whether both biased exponents are those of normal values.
  static constexpr bool both_normal(std::uint16_t a, std::uint16_t b) {
    return static_cast<unsigned>((a & 0x7fff) - 1) < 0x7ffe && static_cast<unsigned>((b & 0x7fff) - 1) < 0x7ffe;
  }

  // a + b where either is infinite, NaN or zero, into `sum`; false for two
  // finite non-zero values (subnormals), which the common route adds.
  static constexpr bool add_special(const extended& a, std::uint16_t be, std::uint64_t bs, extended& sum) {
    const std::uint16_t ae = a.sign_exponent_;
    const std::uint64_t as = a.significand_;
    if ((ae & 0x7fff) == 0x7fff || (be & 0x7fff) == 0x7fff) {
      const extended b = from_encoding({be, bs});
      if (a.is_nan() || b.is_nan()) {
        sum = nan();
      } else if (!b.is_infinite()) {
        sum = a;
      } else if (!a.is_infinite()) {
        sum = b;
      } else {
        sum = ae == be ? a : nan();
      }
      return true;
    }
    if (bs == 0) {
      sum = a;
      // Two zeros give +0 unless both are -0.
      if (as == 0) sum.sign_exponent_ = static_cast<std::uint16_t>(ae & be & 0x8000);
      return true;
    }
    if (as == 0) {
      sum = from_encoding({be, bs});
      return true;
    }
    return false;
  }

  // A finite non-zero value's significand with its leading bit set, and the
  // biased exponent that goes with it (below 1 for a subnormal).
  __attribute__((always_inline)) static constexpr std::uint64_t normalised(const extended& x, int& biased) {
    biased = x.sign_exponent_ & 0x7fff;
    if (biased != 0) return x.significand_;
    const int shift = __builtin_clzll(x.significand_);
    biased = 1 - shift;
    return x.significand_ << shift;
  }

  // The exact product of the significands has 127 or 128 bits, all kept.
  __attribute__((always_inline)) static constexpr extended multiply(const extended& a, const extended& b) {
    const std::uint16_t sign = (a.sign_exponent_ ^ b.sign_exponent_) & 0x8000;
    if (__builtin_expect(both_normal(a.sign_exponent_, b.sign_exponent_), 1)) {
      const u128 product = static_cast<u128>(a.significand_) * b.significand_;
      const int exponents = (a.sign_exponent_ & 0x7fff) + (b.sign_exponent_ & 0x7fff);
      if (product >> 127 != 0) return round(sign != 0, exponents - 16382, product);
      return round(sign != 0, exponents - 16383, product << 1);
    }
    return multiply_special(a, b);
  }

  // a x b where either is not normal.
  static constexpr extended multiply_special(const extended& a, const extended& b) {
    const std::uint16_t sign = (a.sign_exponent_ ^ b.sign_exponent_) & 0x8000;
    if (a.is_nan() || b.is_nan()) return nan();
    if (a.is_infinite() || b.is_infinite()) return a.is_zero() || b.is_zero() ? nan() : infinity(sign);
    if (a.is_zero() || b.is_zero()) {
      extended zero;
      zero.sign_exponent_ = sign;
      return zero;
    }
    int ea = 0;
    int eb = 0;
    const std::uint64_t as = normalised(a, ea);
    const std::uint64_t bs = normalised(b, eb);
    const u128 product = static_cast<u128>(as) * bs;
    if (product >> 127 != 0) return round(sign != 0, ea + eb - 16382, product);
    return round(sign != 0, ea + eb - 16383, product << 1);
  }

  // The quotient of the significands to 64 bits, the dividend shifted so
  // that it has exactly 64; the remainder r against the divisor d tells the
  // rest: none, below a half (a sticky bit), a half, or above it.
  __attribute__((always_inline)) static extended divide(const extended& a, const extended& b) {
    const std::uint16_t sign = (a.sign_exponent_ ^ b.sign_exponent_) & 0x8000;
    int ea = a.sign_exponent_ & 0x7fff;
    int eb = b.sign_exponent_ & 0x7fff;
    std::uint64_t as = a.significand_;
    std::uint64_t bs = b.significand_;
    if (__builtin_expect(!both_normal(a.sign_exponent_, b.sign_exponent_), 0)) {
      if (a.is_nan() || b.is_nan()) return nan();
      if (a.is_infinite()) return b.is_infinite() ? nan() : infinity(sign);
      if (b.is_zero()) return a.is_zero() ? nan() : infinity(sign);
      if (a.is_zero() || b.is_infinite()) {
        extended zero;
        zero.sign_exponent_ = sign;
        return zero;
      }
      as = normalised(a, ea);
      bs = normalised(b, eb);
    }
    const bool shifted = as >= bs;
    const u128 dividend = static_cast<u128>(as) << (shifted ? 63 : 64);
    std::uint64_t quotient = 0;
    std::uint64_t remainder = 0;
    divide_words(dividend, bs, quotient, remainder);
    const std::uint64_t other = bs - remainder;  // d - r, to weigh r against d / 2
    const std::uint64_t rest = remainder == 0       ? 0
                               : remainder < other  ? 1
                               : remainder == other ? kTop
                                                    : kTop | 1;
    return round(sign != 0, ea - eb + (shifted ? 16383 : 16382), quotient, rest);
  }

  // The quotient and remainder of n by d, where the quotient fits in 64 bits
  // (n's high word below d): on x86-64 the processor's own 128-by-64-bit
  // division, elsewhere the compiler's.
  __attribute__((always_inline)) static void divide_words(u128 n, std::uint64_t d, std::uint64_t& quotient,
                                                          std::uint64_t& remainder) {
#if defined(__x86_64__)
    std::uint64_t high = static_cast<std::uint64_t>(n >> 64);
    std::uint64_t low = static_cast<std::uint64_t>(n);
    __asm__("divq %[d]" : "+a"(low), "+d"(high) : [d] "rm"(d) : "cc");
    quotient = low;
    remainder = high;
#else
    quotient = static_cast<std::uint64_t>(n / d);
    remainder = static_cast<std::uint64_t>(n) - quotient * d;
#endif
  }

  // A key in the order of the values, for values other than NaN: the
  // magnitude's encoding, which grows with it, with the value's sign; both
  // zeros give 0.
  constexpr __int128 order() const {
    const __int128 magnitude = static_cast<__int128>(static_cast<u128>(sign_exponent_ & 0x7fff) << 64 | significand_);
    return is_negative() ? -magnitude : magnitude;
  }

  // The bits of the float (fraction_bits 23, bias 127) or double (52, 1023)
  // nearest the value, ties to even: the significand shifted down to the
  // narrower one's last place, which lies further down below its normal
  // range, and rounded once; a carry runs on into the exponent field and at
  // the top into the infinity.
  constexpr std::uint64_t narrowed(int fraction_bits, int bias) const {
    const std::uint64_t sign = static_cast<std::uint64_t>(is_negative()) << (fraction_bits + (bias == 127 ? 8 : 11));
    const std::uint64_t all_ones = (std::uint64_t{2} * static_cast<std::uint64_t>(bias) + 1) << fraction_bits;
    if (is_nan()) return all_ones | std::uint64_t{1} << (fraction_bits - 1);
    if (is_infinite()) return sign | all_ones;
    if (is_zero()) return sign;
    int biased = 0;
    const std::uint64_t significand = normalised(*this, biased);
    const int exponent = biased - 16383;
    if (exponent > bias) return sign | all_ones;
    int target = exponent + bias;
    int shift = 63 - fraction_bits;
    if (target <= 0) {
      shift += 1 - target;
      target = 1;
    }
    if (shift > 64) return sign;
    std::uint64_t kept = shift == 64 ? 0 : significand >> shift;
    const std::uint64_t dropped = shift == 64 ? significand : significand & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    kept += dropped > half || (dropped == half && (kept & 1) != 0);
    // A normal result's kept bits hold its leading bit, which adds the 1 of
    // the exponent field left out here.
    return sign | ((static_cast<std::uint64_t>(target - 1) << fraction_bits) + kept);
  }

  std::uint64_t significand_ = 0;
  std::uint16_t sign_exponent_ = 0;
};

#endif

#endif
