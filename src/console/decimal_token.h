#ifndef SCICALC_CONSOLE_DECIMAL_TOKEN_H
#define SCICALC_CONSOLE_DECIMAL_TOKEN_H

#include <cstddef>
#include <cstdint>

// A real number's token, taken one character at a time exactly as formatted
// extraction takes it in the classic locale, and kept in a bounded form that
// rounds as the whole token does, however long the token is.
//
// Why the bounded form rounds the same: a correctly rounded conversion can
// only change its answer where the number crosses a rounding boundary of the
// format: a point halfway between two neighbouring values, the halfway point
// above the largest value (beyond it, infinity) and the one below the least
// subnormal (below it, zero). Each of them is an odd multiple of a power of
// two, m x 2^-k, whose decimal expansion ends after k places; the longest
// one, in significant digits, of the 80-bit format is (2^65 - 1) x 2^-16446,
// just below 2^-16381, with 11515 of them (the double's longest has 768, the
// float's 113). So the first 11515 significant digits of a number, and
// whether any digit after them is not zero, place it against every boundary
// of all three formats: the digits, then one digit 1 standing for all the
// non-zero rest, give a number on the same side of every boundary, equal to
// the token where the token is one.
namespace console {

class DecimalToken {
 public:
  // The significant digits kept; beyond them only their being all zero counts.
  static constexpr int kDigits = 11515;
  // The decimal exponent the text is given at most, and at least: at 5000 the
  // value is at least 10^5000, past every format's largest value, and at
  // -(5000 + kDigits + 1) it is below 10^-5000, less than half of every
  // format's least subnormal. An exponent beyond them changes no rounding.
  static constexpr std::int64_t kHighestExponent = 5000;
  static constexpr std::int64_t kLowestExponent = -(5000 + kDigits + 1);

  // Offers the next character: true when it continues the number and is
  // taken, false when the token ends before it (it is then not taken, and
  // nothing more may be offered).
  bool take(char c);
  // Offers the characters [from, to) in order, and returns how many of them
  // were taken; fewer than all means the token ended before the next one.
  std::size_t take(const char* from, const char* to);

  // Whether the characters taken make a number that the C library converts
  // whole: a digit before any exponent, and a digit after an exponent's "e".
  bool complete() const;

  // The number as a plain decimal: an optional "-", at most kDigits + 1
  // digits and an "e" with a signed exponent, ended by '\0'. It rounds as the
  // whole token does in every format. Only for a complete token.
  const char* text();

 private:
  enum class Phase { sign, leading_zeros, body, exponent_sign };

  void digit(unsigned d);

  Phase phase_ = Phase::sign;
  bool negative_ = false;
  bool mantissa_ = false;       // a digit before the exponent
  bool point_ = false;          // the decimal point taken
  bool exponent_ = false;       // the "e" taken
  bool exponent_digit_ = false;  // a digit after it
  bool exponent_negative_ = false;
  bool sticky_ = false;         // a non-zero digit dropped
  int kept_ = 0;                // significant digits in digits_
  std::int64_t dropped_ = 0;    // digits dropped before the point
  std::int64_t shift_ = 0;      // digits kept after the point, and the zeros after it before them
  std::int64_t written_ = 0;    // the exponent typed, at most kCap
  static constexpr std::int64_t kCap = 1'000'000'000'000'000'000;
  // "-", the digits, the sticky digit, "e", the exponent's sign and digits, '\0'.
  char text_[1 + kDigits + 1 + 1 + 1 + 20 + 1];
};

}  // namespace console

#endif
