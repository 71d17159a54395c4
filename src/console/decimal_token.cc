#include "console/decimal_token.h"

#include <charconv>

// The characters taken follow the standard library's num_get for floating
// point in the classic locale: a sign; leading zeros; digits, with one point
// before any exponent; "e" or "E" only after a digit, then an optional sign
// and digits. The first character that cannot continue the number ends it.
namespace console {

namespace {

// The value of the digit c, or 10 or more for any other character.
unsigned digit_value(char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0'; }

}  // namespace

void DecimalToken::digit(unsigned d) {
  if (exponent_) {
    exponent_digit_ = true;
    written_ = written_ > kCap / 10 ? kCap : written_ * 10 + d;
    return;
  }
  mantissa_ = true;
  if (kept_ == 0 && d == 0) {
    if (point_ && shift_ < kCap) ++shift_;  // 0.00d: the zeros move the point
    return;
  }
  if (kept_ < kDigits) {
    text_[1 + kept_++] = static_cast<char>('0' + d);
    if (point_ && shift_ < kCap) ++shift_;
    return;
  }
  if (d != 0) sticky_ = true;
  if (!point_ && dropped_ < kCap) ++dropped_;
}

bool DecimalToken::take(char c) {
  for (;;) {
    switch (phase_) {
      case Phase::sign:
        phase_ = Phase::leading_zeros;
        if (c == '+' || c == '-') {
          negative_ = c == '-';
          return true;
        }
        continue;
      case Phase::leading_zeros:
        if (c == '0') {
          mantissa_ = true;
          return true;
        }
        phase_ = Phase::body;
        continue;
      case Phase::exponent_sign:
        phase_ = Phase::body;
        if (c == '+' || c == '-') {
          exponent_negative_ = c == '-';
          return true;
        }
        continue;
      case Phase::body:
        break;
    }
    unsigned d = digit_value(c);
    if (d < 10) {
      digit(d);
      return true;
    }
    if (c == '.' && !point_ && !exponent_) {
      point_ = true;
      return true;
    }
    if ((c == 'e' || c == 'E') && !exponent_ && mantissa_) {
      exponent_ = true;
      phase_ = Phase::exponent_sign;
      return true;
    }
    return false;
  }
}

std::size_t DecimalToken::take(const char* from, const char* to) {
  const char* p = from;
  // Adds `count` to a counter, up to kCap.
  auto add = [](std::int64_t& counter, std::int64_t count) {
    counter = count > kCap - counter ? kCap : counter + count;
  };
  while (p < to) {
    // The runs that make up the bulk of a very long token go by in tight
    // loops, each with the effect of taking its characters one by one.
    const char* run = p;
    if (phase_ == Phase::leading_zeros) {
      while (p < to && *p == '0') ++p;
      if (p != run) mantissa_ = true;
    } else if (phase_ == Phase::body && !exponent_ && kept_ == kDigits) {
      // Past the digits kept, digits only count and say whether one is not zero.
      bool non_zero = false;
      for (unsigned d; p < to && (d = digit_value(*p)) < 10; ++p) non_zero |= d != 0;
      sticky_ |= non_zero;
      if (!point_) add(dropped_, p - run);
    } else if (phase_ == Phase::body && !exponent_ && kept_ == 0 && point_) {
      // Zeros after the point before the first significant digit move it.
      while (p < to && *p == '0') ++p;
      if (p != run) mantissa_ = true;
      add(shift_, p - run);
    } else if (phase_ == Phase::body && exponent_ && written_ == 0) {
      // Leading zeros of the exponent.
      while (p < to && *p == '0') ++p;
      if (p != run) exponent_digit_ = true;
    }
    if (p == to) break;
    if (!take(*p)) break;
    ++p;
  }
  return static_cast<std::size_t>(p - from);
}

bool DecimalToken::complete() const { return mantissa_ && (!exponent_ || exponent_digit_); }

const char* DecimalToken::text() {
  // The digits were stored from text_[1]; the sign goes just before them.
  char* first = text_ + 1;
  char* end = first + kept_;
  std::int64_t exponent = 0;
  if (kept_ == 0) {
    *end++ = '0';
  } else {
    const std::int64_t written = exponent_negative_ ? -written_ : written_;
    exponent = dropped_ - shift_ + written;  // each term at most kCap: no overflow
    if (sticky_) {
      *end++ = '1';
      --exponent;
    }
    if (exponent > kHighestExponent) exponent = kHighestExponent;
    if (exponent < kLowestExponent) exponent = kLowestExponent;
  }
  if (exponent != 0) {
    *end++ = 'e';
    end = std::to_chars(end, text_ + sizeof text_ - 1, exponent).ptr;
  }
  *end = '\0';
  if (negative_) *--first = '-';
  return first;
}

}  // namespace console
