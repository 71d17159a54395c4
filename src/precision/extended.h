#ifndef SCICALC_PRECISION_EXTENDED_H
#define SCICALC_PRECISION_EXTENDED_H

#include <limits>

// extended: the calculator's extended precision, the format with a 64-bit
// significand and a 15-bit exponent (the x87 80-bit format), every operation
// rounded to nearest even, with subnormals, signed zeros, infinities and NaN.
// Where long double is that format, extended is long double itself; elsewhere,
// or when built with SCICALC_PORTABLE_EXTENDED, it is a value class that
// rounds each step to the format exactly as the x87 unit does.

#if !defined(SCICALC_PORTABLE_EXTENDED) || !SCICALC_PORTABLE_EXTENDED

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::min_exponent == -16381 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "long double is not the 80-bit extended format here: configure with -DSCICALC_PORTABLE_EXTENDED=ON");
using extended = long double;

#else

#include <cstdint>

static_assert(sizeof(long) == 8 && sizeof(long long) == 8, "a 64-bit (LP64) platform");

class extended {
 public:
  // +0.
  constexpr extended() = default;

  // Exact conversions: every value of these types is an extended value.
  constexpr extended(double value) {
    const std::uint64_t bits = __builtin_bit_cast(std::uint64_t, value);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7ff) {
      kind_ = fraction != 0 ? kNan : negative ? -kInfinity : kInfinity;
    } else if (biased == 0 && fraction == 0) {
      kind_ = negative ? -kZero : kZero;
    } else if (biased == 0) {
      const int shift = __builtin_clzll(fraction);
      set_regular(negative, fraction << shift, 64 - shift - 1074);
    } else {
      set_regular(negative, (fraction | std::uint64_t{1} << 52) << 11, biased - 1022);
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
  explicit operator float() const;
  explicit operator double() const;
  explicit operator long double() const;
  // Toward zero; NaN and values beyond the range give the lowest value, as the
  // x87 unit's integer store does.
  explicit operator long() const;
  explicit operator long long() const { return static_cast<long>(*this); }

  // The sign changed, exactly.
  constexpr extended operator-() const {
    extended negated = *this;
    negated.kind_ = -kind_;
    return negated;
  }

  friend extended operator+(const extended& a, const extended& b);
  friend extended operator-(const extended& a, const extended& b);
  friend extended operator*(const extended& a, const extended& b);
  friend extended operator/(const extended& a, const extended& b);
  extended& operator+=(const extended& b) { return *this = *this + b; }
  extended& operator-=(const extended& b) { return *this = *this - b; }
  extended& operator*=(const extended& b) { return *this = *this * b; }
  extended& operator/=(const extended& b) { return *this = *this / b; }

  // IEEE comparisons: NaN is unordered and unequal to everything.
  friend bool operator==(const extended& a, const extended& b);
  friend bool operator!=(const extended& a, const extended& b) { return !(a == b); }
  friend bool operator<(const extended& a, const extended& b);
  friend bool operator<=(const extended& a, const extended& b);
  friend bool operator>(const extended& a, const extended& b) { return b < a; }
  friend bool operator>=(const extended& a, const extended& b) { return b <= a; }

  // The largest finite value, (2 - 2^-63) x 2^16383.
  static constexpr extended largest() {
    extended value;
    value.set_regular(false, ~std::uint64_t{0}, kMaxExponent);
    return value;
  }

  // The value in the x87 encoding: the sign and the biased 15-bit exponent,
  // and the significand with its explicit leading bit. NaN is encoded as the
  // positive quiet NaN.
  struct Encoding {
    std::uint16_t sign_exponent;
    std::uint64_t significand;
  };
  constexpr Encoding encoding() const {
    const std::uint16_t sign = kind_ < 0 ? 0x8000 : 0;
    if (kind_ == kNan) return {0x7fff, std::uint64_t{3} << 62};
    if (is_infinite()) return {static_cast<std::uint16_t>(sign | 0x7fff), std::uint64_t{1} << 63};
    if (is_zero()) return {sign, 0};
    // 0.1b x 2^e is 1.b x 2^(e - 1); below the normal range the exponent
    // field is 0 and the significand is shifted down.
    if (exponent_ > -16382) return {static_cast<std::uint16_t>(sign | (exponent_ + 16382)), significand_};
    return {sign, significand_ >> (-16381 - exponent_)};
  }
  // The value of an encoding; the x87 unit's non-canonical encodings
  // (unnormals, pseudo-denormals and the like) are not accepted.
  static constexpr extended from_encoding(Encoding e) {
    extended value;
    const bool negative = (e.sign_exponent & 0x8000) != 0;
    const int biased = e.sign_exponent & 0x7fff;
    if (biased == 0x7fff) {
      value.kind_ = e.significand << 1 != 0 ? kNan : negative ? -kInfinity : kInfinity;
    } else if (e.significand == 0) {
      value.kind_ = negative ? -kZero : kZero;
    } else if (biased == 0) {
      const int shift = __builtin_clzll(e.significand);
      value.set_regular(negative, e.significand << shift, -16381 - shift);
    } else {
      value.set_regular(negative, e.significand, biased - 16382);
    }
    return value;
  }

  // The decimal number `text`, rounded to nearest even; +-inf beyond the
  // largest value. `text` is what a stream gathers for a number: an optional
  // sign, digits holding at most one point, at least one digit, and an
  // optional exponent of an "e", an optional sign and at least one digit.
  static extended from_decimal(const char* text);

  bool is_nan() const { return kind_ == kNan; }
  bool is_infinite() const { return kind_ == kInfinity || kind_ == -kInfinity; }
  bool is_zero() const { return kind_ == kZero || kind_ == -kZero; }
  // The sign bit; false for NaN.
  bool is_negative() const { return kind_ < 0; }

  // For a finite non-zero value: its first `count` significant decimal digits,
  // rounded to nearest even, into `digits` (at least count + 2 bytes, ended by
  // '\0', no sign), and the decimal exponent of the first digit.
  long decimal_digits(char* digits, int count) const;

 private:
  friend struct extended_access;

  // What the value is; a negative kind is a negative value (as MPFR's kinds).
  static constexpr int kNan = 0;
  static constexpr int kInfinity = 1;
  static constexpr int kZero = 2;
  static constexpr int kRegular = 3;
  // MPFR's exponent range for the format: 0.1b x 2^e for -16444 <= e <= 16384.
  static constexpr long kMinExponent = -16444;
  static constexpr long kMaxExponent = 16384;

  constexpr void set_regular(bool negative, std::uint64_t significand, long exponent) {
    kind_ = negative ? -kRegular : kRegular;
    significand_ = significand;
    exponent_ = exponent;
  }
  constexpr void set_whole(bool negative, std::uint64_t magnitude) {
    if (magnitude == 0) {
      kind_ = kZero;
      return;
    }
    const int shift = __builtin_clzll(magnitude);
    set_regular(negative, magnitude << shift, 64 - shift);
  }

  // A regular value is 0.significand_ x 2^exponent_, the leading bit set.
  std::uint64_t significand_ = 0;
  long exponent_ = 0;
  int kind_ = kZero;
};

#endif

#endif
