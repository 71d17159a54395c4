// The portable extended type's decimal reading and digit writing, exact, in
// whole numbers held on the stack.
#include "precision/extended.h"

#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED

#include <cstring>

#include "precision/big_number.h"

using precision::BigNumber;

namespace {

// Significant digits kept of a longer decimal, the rest standing in as one
// more digit 1. Every value of the format, and every midpoint between two
// neighbours (the boundaries where rounding changes, the ones next to 0 and
// to the infinities included), is odd x 2^j with the odd factor below 2^65
// and j at least -16446, so it has at most 20 + 16446 x log10 5 < 11,516
// significant decimal digits. A decimal of more digits lies strictly between
// T, its first 11,600 digits, and T + u, u the unit of the 11,600th digit;
// no boundary lies strictly between them, since one of at most 11,516 digits
// at that size is a multiple of u. So the decimal rounds as T + u / 10 does.
constexpr std::int64_t kKeptDigits = 11600;

// Decimal exponents of the first digit beyond which a value is infinite
// (10^4933 is above the largest value) or zero (10^-4951 is below 2^-16446,
// half the least subnormal).
constexpr std::int64_t kHighest = 4932;
constexpr std::int64_t kLowest = -4952;

// 10^k for k = 0 to 27, each exact: 5^k is below 2^63.
struct Tens {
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
constexpr Tens kTens;

constexpr std::uint64_t kPowersOfTen[20] = {
    1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL, 10000000ULL, 100000000ULL, 1000000000ULL,
    10000000000ULL, 100000000000ULL, 1000000000000ULL, 10000000000000ULL, 100000000000000ULL,
    1000000000000000ULL, 10000000000000000ULL, 100000000000000000ULL, 1000000000000000000ULL,
    10000000000000000000ULL,
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The first `count` significant digits of [p, last) (skipping the point),
// starting at the first digit other than 0, as a whole number.
void read_digits(const char* p, const char* last, std::int64_t count, BigNumber& n) {
  precision::set(n, 0);
  while (p < last && (*p == '0' || *p == '.')) ++p;
  std::uint64_t chunk = 0;
  int in_chunk = 0;
  for (; count > 0; ++p) {
    if (*p == '.') continue;
    chunk = chunk * 10 + static_cast<std::uint64_t>(*p - '0');
    --count;
    if (++in_chunk == 19) {
      precision::multiply_add(n, kPowersOfTen[19], chunk);
      chunk = 0;
      in_chunk = 0;
    }
  }
  if (in_chunk > 0) precision::multiply_add(n, kPowersOfTen[in_chunk], chunk);
}

}  // namespace

// The shape of a decimal: its value is D x 10^exponent, D the `length`
// digits from the first to the last other than 0 (`whole` while there are at
// most 19 of them), found from `digits` on.
struct extended::Decimal {
  bool negative = false;
  const char* digits = nullptr;
  const char* last = nullptr;
  std::int64_t length = 0;
  std::uint64_t whole = 0;
  std::int64_t exponent = 0;
};

namespace {

// The digits are looked at once: the exponent is the one written less the
// digits after the point plus the zeros after D.
template <typename Decimal>
Decimal shape(const char* first, const char* last) {
  Decimal d;
  const char* p = first;
  if (p < last && (*p == '+' || *p == '-')) d.negative = *p++ == '-';
  d.digits = p;
  d.last = last;
  std::int64_t after_point = 0;     // digits after the point
  std::int64_t significant = 0;     // digits from the first other than 0
  std::uint64_t running = 0;
  bool point = false;
  for (; p < last; ++p) {
    const char c = *p;
    if (c == '.') {
      point = true;
      continue;
    }
    if (!is_digit(c)) break;
    after_point += point;
    if (significant == 0 && c == '0') continue;
    ++significant;
    if (significant <= 19) running = running * 10 + static_cast<std::uint64_t>(c - '0');
    if (c != '0') {
      d.length = significant;
      d.whole = running;
    }
  }
  std::int64_t written = 0;
  if (p < last && (*p == 'e' || *p == 'E')) {
    ++p;
    bool below = false;
    if (p < last && (*p == '+' || *p == '-')) below = *p++ == '-';
    for (; p < last && is_digit(*p); ++p) {
      if (written < 1000000000000L) written = written * 10 + (*p - '0');
    }
    if (below) written = -written;
  }
  d.exponent = written - after_point + (significant - d.length);
  return d;
}

}  // namespace

extended extended::from_decimal(const char* text) { return from_decimal(text, text + std::strlen(text)); }

// Quick routes, each one correctly rounded operation on exact operands, so
// the correctly rounded value of the decimal: D below 2^64 and 10^k for
// k <= 27 are exact (5^27 < 2^63), and so is D x 10^(e - 27) when it stays
// below 2^64. None of them reaches the ends of the range.
extended extended::from_decimal(const char* first, const char* last) {
  const Decimal d = shape<Decimal>(first, last);
  if (d.length != 0 && d.length <= 19) {
    extended value;
    const std::int64_t e = d.exponent;
    if (e >= 0 && e <= 27) {
      value = extended(d.whole) * kTens.value[e];
    } else if (e < 0 && e >= -27) {
      value = extended(d.whole) / kTens.value[-e];
    } else if (e > 27 && e - 27 <= 19 && d.whole <= UINT64_MAX / kPowersOfTen[e - 27]) {
      value = extended(d.whole * kPowersOfTen[e - 27]) * kTens.value[27];
    }
    if (!value.is_zero()) return d.negative ? -value : value;
  }
  return from_whole_numbers(d);
}

extended extended::from_decimal_by_whole_numbers(const char* first, const char* last) {
  return from_whole_numbers(shape<Decimal>(first, last));
}

extended extended::from_decimal_to_odd(const char* first, const char* last) {
  return from_whole_numbers(shape<Decimal>(first, last), true);
}

extended extended::from_whole_numbers(const Decimal& d, bool to_odd) {
  extended zero;
  zero.sign_exponent_ = d.negative ? 0x8000 : 0;
  if (d.length == 0) return zero;
  const std::int64_t leading = d.length - 1 + d.exponent;
  if (leading > kHighest) return infinity(zero.sign_exponent_);
  if (leading < kLowest) {
    if (!to_odd) return zero;
    extended least = zero;
    least.significand_ = 1;
    return least;
  }
  const bool negative = d.negative;
  std::int64_t exponent = d.exponent;
  BigNumber n;
  if (d.length > kKeptDigits) {
    read_digits(d.digits, d.last, kKeptDigits, n);
    precision::multiply_add(n, 10, 1);
    exponent += d.length - kKeptDigits - 1;
  } else {
    read_digits(d.digits, d.last, d.length, n);
  }
  if (exponent >= 0) {
    // A whole number D x 5^e x 2^e: its top 128 bits, the rest as a sticky bit.
    precision::multiply_by_power_of_five(n, exponent);
    const std::int64_t size = precision::bit_length(n);
    u128 bits = static_cast<u128>(precision::bits_at(n, size - 64)) << 64 | precision::bits_at(n, size - 128) |
                precision::any_bit_below(n, size - 128);
    if (to_odd && static_cast<std::uint64_t>(bits) != 0) bits = (bits >> 64 | 1) << 64;
    return round(negative, static_cast<int>(size + exponent + 16382), bits);
  }
  // D / 5^k x 2^-k for k = -e: the quotient of D x 2^s by 5^k, s chosen to
  // make it 64 bits long, and its remainder for the rest.
  const std::int64_t k = -exponent;
  BigNumber five;
  precision::set(five, 1);
  precision::multiply_by_power_of_five(five, k);
  std::int64_t s = precision::bit_length(five) - precision::bit_length(n) + 63;  // the quotient lies in [2^62, 2^64)
  if (s >= 0) {
    precision::shift_left(n, s);
  } else {
    precision::shift_left(five, -s);
  }
  std::uint64_t quotient = precision::divide(n, five);
  if (quotient >> 63 == 0) {
    precision::shift_left(n, 1);
    quotient = quotient * 2 + precision::divide(n, five);
    ++s;
  }
  std::uint64_t rest = 0;
  if (n.size != 0) {
    precision::shift_left(n, 1);
    const int against_half = precision::compare(n, five);
    rest = against_half < 0 ? 1 : against_half == 0 ? kTop : kTop | 1;
  }
  if (to_odd && rest != 0) {
    quotient |= 1;
    rest = 0;
  }
  return round(negative, static_cast<int>(16446 - s - k), quotient, rest);
}

namespace {

// m x 2^q x 10^s rounded to a whole number, ties to even, or UINT64_MAX
// where it is 2^64 or more.
std::uint64_t scaled(std::uint64_t m, std::int64_t q, std::int64_t s) {
  constexpr std::uint64_t kTooLarge = UINT64_MAX;
  BigNumber n;
  precision::set(n, m);
  const std::int64_t t = q + s;  // the power of two of m x 5^s x 2^t
  std::uint64_t whole = 0;
  bool above_half = false;
  bool half = false;
  if (s >= 0) {
    precision::multiply_by_power_of_five(n, s);
    if (precision::bit_length(n) + t > 64) return kTooLarge;
    if (t >= 0) return precision::bits_at(n, -t);
    whole = precision::bits_at(n, -t);
    const bool half_bit = (precision::bits_at(n, -t - 1) & 1) != 0;
    const bool below = precision::any_bit_below(n, -t - 1);
    half = half_bit && !below;
    above_half = half_bit && below;
  } else {
    BigNumber five;
    precision::set(five, 1);
    precision::multiply_by_power_of_five(five, -s);
    if (t >= 0) {
      precision::shift_left(n, t);
    } else {
      precision::shift_left(five, -t);
    }
    if (precision::bit_length(n) > precision::bit_length(five) + 63) return kTooLarge;
    whole = precision::divide(n, five);
    if (n.size != 0) {
      precision::shift_left(n, 1);
      const int against_half = precision::compare(n, five);
      half = against_half == 0;
      above_half = against_half > 0;
    }
  }
  return whole + (above_half || (half && (whole & 1) != 0));
}

}  // namespace

// The exponent x of the first digit is guessed from the binary exponent, and
// m x 2^q x 10^(count - 1 - x) rounded to a whole number gives the digits
// when it has `count` of them; otherwise x was one off and is moved. A
// rounding up to 10^count is 1 followed by zeros with the next exponent.
std::int64_t extended::decimal_digits(char* digits, int count) const {
  int biased = 0;
  const std::uint64_t m = normalised(*this, biased);
  const std::int64_t q = biased - 16446;  // the value is m x 2^q, m in [2^63, 2^64)
  std::int64_t x = ((q + 63) * 1233) >> 12;
  std::uint64_t n = 0;
  for (;;) {
    n = scaled(m, q, count - 1 - x);
    if (n == kPowersOfTen[count]) {
      n = kPowersOfTen[count - 1];
      ++x;
      break;
    }
    if (n > kPowersOfTen[count]) {
      ++x;
    } else if (n < kPowersOfTen[count - 1]) {
      --x;
    } else {
      break;
    }
  }
  // 10^(count - 1) may also be a value below 10^x rounded up at the wrong
  // place: then the digits one place further down are fewer than 10^count.
  if (n == kPowersOfTen[count - 1]) {
    const std::uint64_t below = scaled(m, q, count - x);
    if (below < kPowersOfTen[count]) {
      n = below;
      --x;
    }
  }
  for (int i = count - 1; i >= 0; --i) {
    digits[i] = static_cast<char>('0' + n % 10);
    n /= 10;
  }
  digits[count] = '\0';
  return x;
}

#endif
