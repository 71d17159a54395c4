// Decimal numbers read exactly into float, double and the extended type, in
// whole numbers held on the stack: one route for every build, so that no
// digit depends on the C library the program is linked with.
#include "precision/decimal_reader.h"

#include <cstring>

#include "precision/big_number.h"
#include "precision/x87.h"


namespace precision {

namespace {

using u128 = unsigned __int128;

// A binary format: `precision` significand bits; the least and the greatest
// exponent of a unit in the last place (a finite value is s x 2^e, s below
// 2^precision, e from least to greatest, s at least 2^(precision - 1) above
// the least); the significant digits kept of a longer decimal; and the
// decimal exponents of the first digit beyond which a value is infinite or
// zero.
struct Format {
  int precision;
  int least;
  int greatest;
  std::int64_t kept;
  std::int64_t highest;
  std::int64_t lowest;
};

// The digits kept: every value of a format and every midpoint between two
// neighbours (the boundaries where rounding changes, the ones next to 0 and
// to the infinities included) is odd x 2^j, the odd factor below
// 2^(precision + 1) and j at least least - 1, so it has at most
// (precision + 1) log10 2 + (1 - least) log10 5 significant digits: 113 for
// float, 768 for double, 11,516 for the extended format. A decimal of more
// digits than `kept` lies strictly between T, its first `kept` digits, and
// T + u, u the unit of the last of them; no boundary lies strictly between
// them, since one of at most `kept` digits at that size is a multiple of u.
// So the decimal rounds as T + u / 10 does.
//
// The ends: 10^(highest + 1) is above the largest value and the boundary
// above it; 10^lowest is below half the least subnormal (2^-150 = 7.0e-46,
// 2^-1075 = 2.5e-324, 2^-16446 = 1.8e-4951), so a first digit at a lower
// place rounds to zero.
constexpr Format kFloat = {24, -149, 104, 120, 38, -46};
constexpr Format kDouble = {53, -1074, 971, 800, 308, -324};
constexpr Format kExtended = {64, -16445, 16320, 11600, 4932, -4951};

// A value rounded into a format: s x 2^e, or the infinity of the sign.
struct Binary {
  bool negative = false;
  bool infinite = false;
  std::uint64_t significand = 0;
  std::int64_t exponent = 0;
};

// x x 2^b, the top bit of x set and its lowest bit possibly a sticky one
// (standing for any bits below it), rounded to nearest even into the
// format: the unit kept is 2^(b + 128 - precision), or the least one below
// the normal range, so a subnormal is rounded once. The unit is at least 64
// places above bit 0 of x, so the sticky bit decides only whether what is
// dropped is exactly half or more. A carry out of the significand moves the
// exponent up one.
Binary round_into(bool negative, u128 x, std::int64_t b, const Format& f) {
  Binary r;
  r.negative = negative;
  std::int64_t e = b + 128 - f.precision;
  if (e < f.least) e = f.least;
  const std::int64_t shift = e - b;
  r.exponent = e;
  if (shift > 128) return r;  // below half the least unit
  u128 kept = shift == 128 ? 0 : x >> shift;
  const u128 dropped = shift == 128 ? x : x & ((u128{1} << shift) - 1);
  const u128 half = u128{1} << (shift - 1);
  kept += dropped > half || (dropped == half && (kept & 1) != 0);
  if (kept >> f.precision != 0) {
    kept >>= 1;
    ++r.exponent;
  }
  if (r.exponent > f.greatest) {
    r.infinite = true;
    return r;
  }
  r.significand = static_cast<std::uint64_t>(kept);
  return r;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The shape of a decimal: its value is D x 10^exponent, D the `length`
// digits from the first to the last other than 0 (`whole` while there are at
// most 19 of them, `wide` while there are at most 38), found from `digits` on.
struct Decimal {
  bool negative = false;
  const char* digits = nullptr;
  const char* last = nullptr;
  std::int64_t length = 0;
  std::uint64_t whole = 0;
  u128 wide = 0;
  std::int64_t exponent = 0;
};

// The digits are looked at once: the exponent is the one written less the
// digits after the point plus the zeros after D.
Decimal shape(const char* first, const char* last) {
  Decimal d;
  const char* p = first;
  if (p < last && (*p == '+' || *p == '-')) d.negative = *p++ == '-';
  d.digits = p;
  d.last = last;
  std::int64_t after_point = 0;  // digits after the point
  std::int64_t significant = 0;  // digits from the first other than 0
  std::uint64_t running = 0;
  u128 running_wide = 0;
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
    if (significant == 19) running_wide = running;
    if (significant > 19 && significant <= 38) running_wide = running_wide * 10 + static_cast<unsigned>(c - '0');
    if (c != '0') {
      d.length = significant;
      d.whole = running;
      d.wide = significant <= 19 ? u128{running} : running_wide;
    }
  }
  std::int64_t written = 0;
  if (p < last && (*p == 'e' || *p == 'E')) {
    ++p;
    bool below = false;
    if (p < last && (*p == '+' || *p == '-')) below = *p++ == '-';
    for (; p < last && is_digit(*p); ++p) {
      if (written < 1000000000000) written = written * 10 + (*p - '0');
    }
    if (below) written = -written;
  }
  d.exponent = written - after_point + (significant - d.length);
  return d;
}

// The first `count` significant digits of [p, last) (skipping the point),
// starting at the first digit other than 0, as a whole number.
void read_digits(const char* p, const char* last, std::int64_t count, BigNumber& n) {
  set(n, 0);
  while (p < last && (*p == '0' || *p == '.')) ++p;
  std::uint64_t chunk = 0;
  int in_chunk = 0;
  for (; count > 0; ++p) {
    if (*p == '.') continue;
    chunk = chunk * 10 + static_cast<std::uint64_t>(*p - '0');
    --count;
    if (++in_chunk == 19) {
      multiply_add(n, kPowersOfTen[19], chunk);
      chunk = 0;
      in_chunk = 0;
    }
  }
  if (in_chunk > 0) multiply_add(n, kPowersOfTen[in_chunk], chunk);
}

int leading_zeros(u128 x) {
  const std::uint64_t high = static_cast<std::uint64_t>(x >> 64);
  return high != 0 ? __builtin_clzll(high) : 64 + __builtin_clzll(static_cast<std::uint64_t>(x));
}

// D x 10^e for D of at most 38 digits (below 2^127), in two words, where
// -54 <= e <= 27 (5^27 is the largest power of five below 2^64). For e >= 0,
// D x 5^e where it is below 2^128, exact, times 2^e; false where it is not.
// For e = -k, D shifted to the top of 128 bits, N = D x 2^s, divided by 5^k
// gives a quotient Q of 65 to 128 bits and a remainder R: the value is
// (Q + R / 5^k) x 2^(-s-k). Q moved up to its top bit by c <= 63 places,
// with R != 0 as a sticky bit 0, lies strictly between the same multiples of
// 2^c as the exact value; every rounding boundary is a multiple of 2^63 or
// more there, so the two round alike. For k > 27 the division goes in two
// steps, by a = 5^27 and b = 5^(k-27): floor(floor(M / a) / b) is
// floor(M / ab), and M is a multiple of ab exactly when both steps leave no
// remainder. Between them the first quotient is moved up by t to its top bit,
// with t more bits of N / a from the remainder (N x 2^t / a, the dividend of
// the second step, exactly), so that the second quotient has 65 bits or more.
bool by_two_words(const Decimal& d, const Format& f, Binary& r) {
  const u128 whole = d.wide;
  if (d.exponent >= 0) {
    const std::uint64_t five = kPowersOfFive[d.exponent];
    if ((128 - leading_zeros(whole)) + (64 - __builtin_clzll(five)) > 128) return false;
    const u128 product = whole * five;
    const int c = leading_zeros(product);
    r = round_into(d.negative, product << c, d.exponent - c, f);
    return true;
  }
  const std::int64_t k = -d.exponent;
  std::int64_t s = leading_zeros(whole);
  const u128 shifted = whole << s;
  u128 quotient;
  bool rest;
  if (k <= 27) {
    quotient = shifted / kPowersOfFive[k];
    rest = shifted % kPowersOfFive[k] != 0;
  } else {
    const std::uint64_t a = kPowersOfFive[27];
    const std::uint64_t b = kPowersOfFive[k - 27];
    const u128 first = shifted / a;
    const u128 remainder = shifted % a;
    const int t = leading_zeros(first);  // first >= 2^65
    const u128 more = remainder << t;     // below 2^63 x 2^62
    const u128 dividend = (first << t) + more / a;
    quotient = dividend / b;
    rest = more % a != 0 || dividend % b != 0;
    s += t;
  }
  const int c = leading_zeros(quotient);
  r = round_into(d.negative, quotient << c | rest, -s - k - c, f);
  return true;
}

// D x 10^e exactly, then rounded once (by two words where they serve, unless
// `two_words` is false). For e >= 0 the whole number
// D x 5^e x 2^e: its top 128 bits, the rest as a sticky bit. For e < 0,
// D / 5^k x 2^-k with k = -e: the quotient of D x 2^s by 5^k, s chosen to
// make it 64 bits long, then the remainder against half the divisor as the
// next bit and a sticky one.
Binary by_whole_numbers(const Decimal& d, const Format& f, bool two_words) {
  Binary zero;
  zero.negative = d.negative;
  zero.exponent = f.least;
  if (d.length == 0) return zero;
  const std::int64_t leading = d.length - 1 + d.exponent;
  if (leading > f.highest) {
    zero.infinite = true;
    return zero;
  }
  if (leading < f.lowest) return zero;
  if (two_words && d.length <= 38 && d.exponent >= -54 && d.exponent <= 27) {
    Binary r;
    if (by_two_words(d, f, r)) return r;
  }
  std::int64_t exponent = d.exponent;
  BigNumber n;
  if (d.length > f.kept) {
    read_digits(d.digits, d.last, f.kept, n);
    multiply_add(n, 10, 1);
    exponent += d.length - f.kept - 1;
  } else {
    read_digits(d.digits, d.last, d.length, n);
  }
  if (exponent >= 0) {
    multiply_by_power_of_five(n, exponent);
    const std::int64_t size = bit_length(n);
    const u128 bits = static_cast<u128>(bits_at(n, size - 64)) << 64 | bits_at(n, size - 128) |
                      any_bit_below(n, size - 128);
    return round_into(d.negative, bits, size - 128 + exponent, f);
  }
  const std::int64_t k = -exponent;
  BigNumber five;
  set(five, 1);
  multiply_by_power_of_five(five, k);
  std::int64_t s = bit_length(five) - bit_length(n) + 63;  // the quotient lies in [2^62, 2^64)
  if (s >= 0) {
    shift_left(n, s);
  } else {
    shift_left(five, -s);
  }
  std::uint64_t quotient = divide(n, five);
  if (quotient >> 63 == 0) {
    shift_left(n, 1);
    quotient = quotient * 2 + divide(n, five);
    ++s;
  }
  std::uint64_t rest = 0;
  if (n.size != 0) {
    shift_left(n, 1);
    const int against_half = compare(n, five);
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    rest = against_half < 0 ? 1 : against_half == 0 ? kHalf : kHalf | 1;
  }
  return round_into(d.negative, static_cast<u128>(quotient) << 64 | rest, -s - k - 64, f);
}

// The rounded values in each type's encoding. Where the significand is below
// 2^(precision - 1) the exponent is the least one, so (e - least) placed
// above the fraction, plus the whole significand, makes the biased exponent
// and the fraction of IEEE float and double at once (the leading bit adds 1).
float to_float(const Binary& r) {
  std::uint32_t bits = r.negative ? 0x80000000u : 0;
  if (r.infinite) {
    bits |= 0x7f800000u;
  } else {
    bits |= (static_cast<std::uint32_t>(r.exponent - kFloat.least) << 23) + static_cast<std::uint32_t>(r.significand);
  }
  return __builtin_bit_cast(float, bits);
}

double to_double(const Binary& r) {
  std::uint64_t bits = r.negative ? std::uint64_t{1} << 63 : 0;
  if (r.infinite) {
    bits |= std::uint64_t{0x7ff} << 52;
  } else {
    bits |= (static_cast<std::uint64_t>(r.exponent - kDouble.least) << 52) + r.significand;
  }
  return __builtin_bit_cast(double, bits);
}

// The x87 encoding has its leading bit explicit: a normal value's biased
// exponent is e + 16446, a subnormal's (and zero's) is 0.
extended to_extended(const Binary& r) {
  std::uint16_t sign_exponent = r.negative ? 0x8000 : 0;
  std::uint64_t significand = r.significand;
  if (r.infinite) {
    sign_exponent |= 0x7fff;
    significand = std::uint64_t{1} << 63;
  } else if (significand >> 63 != 0) {
    sign_exponent = static_cast<std::uint16_t>(sign_exponent | (r.exponent + 16446));
  }
#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED
  return extended::from_encoding({sign_exponent, significand});
#else
  static_assert(SCICALC_X87_SHORTCUTS, "long double is the x87 80-bit format, its significand first in memory");
  long double value = 0;
  std::memcpy(&value, &significand, 8);
  std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &sign_exponent, 2);
  return value;
#endif
}

template <typename T>
bool quick(const Decimal& d, T& value) {
  if (d.length > 19 || d.exponent < -100000 || d.exponent > 100000) return false;
  if (!read_short(d.whole, static_cast<int>(d.exponent), value)) return false;
  if (d.negative) value = -value;
  return true;
}

}  // namespace

float read_float(const char* first, const char* last) {
  const Decimal d = shape(first, last);
  float value;
  return quick(d, value) ? value : to_float(by_whole_numbers(d, kFloat, true));
}

double read_double(const char* first, const char* last) {
  const Decimal d = shape(first, last);
  double value;
  return quick(d, value) ? value : to_double(by_whole_numbers(d, kDouble, true));
}

extended read_extended(const char* first, const char* last) {
  const Decimal d = shape(first, last);
  extended value;
  return quick(d, value) ? value : to_extended(by_whole_numbers(d, kExtended, true));
}

float read_float_exactly(const char* first, const char* last) {
  return to_float(by_whole_numbers(shape(first, last), kFloat, false));
}

double read_double_exactly(const char* first, const char* last) {
  return to_double(by_whole_numbers(shape(first, last), kDouble, false));
}

extended read_extended_exactly(const char* first, const char* last) {
  return to_extended(by_whole_numbers(shape(first, last), kExtended, false));
}

}  // namespace precision
