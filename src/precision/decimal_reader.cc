// Decimal numbers read exactly into float, double and the extended type, in
// whole numbers held on the stack: one route for every build, so that no
// digit depends on the C library the program is linked with.
#include "precision/decimal_reader.h"

#include <cstring>

#include "precision/big_number.h"
#include "precision/eight_digits.h"
#include "precision/wide_powers.h"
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
// exponent up one. round_at rounds at the unit 2^e, 2^shift in x, found by
// round_into (the normal unit apart, where the places moved are the
// format's own, a constant). (Inlined, so that the quick routes keep their
// result in registers.)
inline __attribute__((always_inline)) Binary round_at(bool negative, u128 x, std::int64_t e, std::int64_t shift,
                                                      const Format& f) {
  Binary r;
  r.negative = negative;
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

inline __attribute__((always_inline)) Binary round_into(bool negative, u128 x, std::int64_t b, const Format& f) {
  const std::int64_t e = b + 128 - f.precision;
  if (e >= f.least) return round_at(negative, x, e, 128 - f.precision, f);
  return round_at(negative, x, f.least, f.least - b, f);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The shape of a decimal: its value is D x 10^exponent, D the `length`
// digits from the first to the last other than 0, found from `digits` on.
// Its first `count` significant digits, up to 38 of them and trailing zeros
// included, make `top` (below 10^38 < 2^127), whose last digit has the place
// `top_exponent`; `tail` where a digit beyond them is not 0.
// (Every field is set by shape, which makes them: no default values, which
// would have the whole structure cleared first.)
struct Decimal {
  bool negative;
  bool tail;
  bool broken;  // an exponent without digits
  const char* digits;
  const char* last;
  const char* stop;  // where the text stops being a decimal
  std::int64_t length;
  std::int64_t count;
  std::int64_t exponent;
  std::int64_t top_exponent;
  u128 top;
};

constexpr std::int64_t kTopDigits = 38;

// The significant digits as they are taken: how many (from the first other
// than 0), and the first 38 as two whole numbers of up to 19 digits each:
// D = head x 10^(digits in rest) + rest.
struct Significant {
  std::int64_t count = 0;
  std::uint64_t head = 0;
  std::uint64_t rest = 0;
};

constexpr std::int64_t kHeadDigits = 19;

// Eight digits whose values are the bytes of `d` (the first in the lowest
// byte), taken at place `count`: into head up to 19, into rest up to 38, the
// others dropped. Across a bound, the first j of them are the word moved up
// by 8 - j bytes (zero bytes, leading zeros, before them), and the others
// the word with its j lowest bytes cleared.
inline __attribute__((always_inline)) void take_eight(std::uint64_t d, std::int64_t& count, std::uint64_t& head,
                                                     std::uint64_t& rest) {
  const std::int64_t to_head = kHeadDigits - count;
  const std::int64_t to_rest = kTopDigits - count;
  if (to_head >= 8) {
    head = head * 100000000 + value_of_eight(d);
  } else if (to_head > 0) {
    head = head * kPowersOfTen[to_head] + value_of_eight(d << (8 * (8 - to_head)));
    rest = value_of_eight(d & (~std::uint64_t{0} << (8 * to_head)));
  } else if (to_rest >= 8) {
    rest = rest * 100000000 + value_of_eight(d);
  } else if (to_rest > 0) {
    rest = rest * kPowersOfTen[to_rest] + value_of_eight(d << (8 * (8 - to_rest)));
  }
  count += 8;
}

// A run of digits, eight at a time while eight are digits, then the fewer
// left in one word.
inline __attribute__((always_inline)) void take_run(const char*& p, const char* last, const char* floor, Significant& s) {
  const char* q = p;
  std::int64_t count = s.count;
  std::uint64_t head = s.head;
  std::uint64_t rest = s.rest;
  for (; last - q >= 8; q += 8) {
    const std::uint64_t w = eight_at(q);
    if (!all_digits(w)) break;
    take_eight(w - kEightZeros, count, head, rest);
  }
  // Fewer than eight digits left, the end of the run found in one word:
  // the n digits are the word's n lowest bytes, moved to the top.
  std::uint64_t w = 0;
  if (last - q >= 8 ? (w = eight_at(q), true) : last_few(q, last, floor, w)) {
    const int n = leading_digits(w);
    if (n > 0) {
      const std::uint64_t d = (w - kEightZeros) & (~std::uint64_t{0} >> (8 * (8 - n)));
      const std::uint64_t value = value_of_eight(d << (8 * (8 - n)));
      if (count + n <= kHeadDigits) {
        head = head * kPowersOfTen[n] + value;
      } else if (count >= kHeadDigits && count + n <= kTopDigits) {
        rest = rest * kPowersOfTen[n] + value;
      } else if (count < kTopDigits) {
        for (int i = 0; i < n; ++i) {
          const unsigned digit = static_cast<unsigned>(d >> (8 * i)) & 0xff;
          if (count + i < kHeadDigits) {
            head = head * 10 + digit;
          } else if (count + i < kTopDigits) {
            rest = rest * 10 + digit;
          }
        }
      }
      count += n;
      q += n;
    }
  }
  for (; q < last && is_digit(*q); ++q) {  // a text of fewer than eight characters
    const unsigned digit = static_cast<unsigned>(*q - '0');
    if (count < kHeadDigits) {
      head = head * 10 + digit;
    } else if (count < kTopDigits) {
      rest = rest * 10 + digit;
    }
    ++count;
  }
  p = q;
  s.count = count;
  s.head = head;
  s.rest = rest;
}

// The digits are looked at once: the exponent is the one written less the
// digits after the point plus the zeros after D. Zeros before the first
// significant digit count only as places after the point.
Decimal shape(const char* first, const char* last) {
  Decimal d;
  const char* p = first;
  d.negative = false;
  d.broken = false;
  if (p < last && (*p == '+' || *p == '-')) d.negative = *p++ == '-';
  d.digits = p;
  d.last = last;
  std::int64_t after_point = 0;  // digits after the point
  Significant s;
  while (p < last && *p == '0') ++p;
  if (p < last && *p == '.') {
    const char* fraction = ++p;
    while (p < last && *p == '0') ++p;
    take_run(p, last, first, s);
    after_point = p - fraction;
  } else {
    take_run(p, last, first, s);
    if (p < last && *p == '.') {
      const char* fraction = ++p;
      take_run(p, last, first, s);
      after_point = p - fraction;
    }
  }
  // The last significant digit other than 0, found back from the end of the
  // digits (trailing zeros are rare): count less the zeros after it.
  std::int64_t zeros = 0;
  for (const char* z = p; zeros < s.count;) {
    const char c = *--z;
    if (c == '.') continue;
    if (c != '0') break;
    ++zeros;
  }
  std::int64_t written = 0;
  if (p < last && (*p == 'e' || *p == 'E')) {
    ++p;
    bool below = false;
    if (p < last && (*p == '+' || *p == '-')) below = *p++ == '-';
    const char* exponent_digits = p;
    for (; p < last && is_digit(*p); ++p) {
      if (written < 1000000000000) written = written * 10 + (*p - '0');
    }
    d.broken = p == exponent_digits;
    if (below) written = -written;
  }
  d.stop = p;
  const std::int64_t kept = s.count < kTopDigits ? s.count : kTopDigits;
  d.length = s.count - zeros;
  d.count = s.count;
  d.top = s.count <= kHeadDigits ? u128{s.head} : u128{s.head} * kPowersOfTen[kept - kHeadDigits] + s.rest;
  d.tail = d.length > kTopDigits;
  d.exponent = written - after_point + zeros;
  d.top_exponent = written - after_point + (s.count - kept);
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

// D x 10^e for D of at most 38 digits (below 2^127: `top`, with no tail), in two words, where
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
  const u128 whole = d.top;
  if (d.top_exponent >= 0) {
    const std::uint64_t five = kPowersOfFive[d.top_exponent];
    if ((128 - leading_zeros(whole)) + (64 - __builtin_clzll(five)) > 128) return false;
    const u128 product = whole * five;
    const int c = leading_zeros(product);
    r = round_into(d.negative, product << c, d.top_exponent - c, f);
    return true;
  }
  const std::int64_t k = -d.top_exponent;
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

// The product route: D x 10^q for D below 2^128 (the first up to 38
// significant digits, with or without a tail of more), by one product with
// the top 128 bits of 5^q, where that product shows the rounding; false
// where it does not, and the exact routes decide.
//
// Why it is exact. With D normalised, D' = D x 2^s in [2^127, 2^128), and
// 5^q = (T + g) x 2^k, T the table's 128 bits, k its exponent and
// 0 <= g < 1 (g = 0 where the entry is exact), the decimal is
// W x 2^(k + q - s), where
//   W = (D' + t 2^s)(T + g),
// t in [0, 1) the digits beyond D as a fraction of D's last one (t > 0
// exactly where there is a tail). The product P = D'T is exact, in 256
// bits, and
//   W - P = D'g + t 2^s (T + g) < 2^128 + 2^s 2^128,
// since D' < 2^128 and T + g <= 2^128. So W = P where the entry is exact and
// there is no tail; otherwise the errors are positive and W lies in
// (P, P + E), E = e x 2^128 with e = 1 without a tail, 1 + 2^s with one. D
// has 38 digits where there is a tail, so D >= 10^37 > 2^122, s <= 5 and
// e <= 33.
// P >= 2^254 is moved up by c (0 or 1) to its top bit at 255, E with it:
// P = H x 2^128 + L. round_at rounds H, with a sticky bit at its bit 0, at
// the format's unit there (normal or subnormal), u = 2^(128 + shift) in P,
// shift >= 128 - 64; u / 2 is at least 2^191, above E. Rounding to nearest
// gives one value to everything from one midpoint to the next (midpoints:
// halfway between two neighbouring values, between 0 and the least
// subnormal, and between the largest value and the power of two beyond,
// where the infinities begin), and across a power of two where the unit
// doubles, between the midpoints u / 2 below it and u above it, too. The
// midpoints of P's binade lie at odd multiples of u / 2. With
// H = A x 2^shift + R, R below 2^shift, P is R x 2^128 + L above a multiple
// of u:
// - R >= 2^(shift - 1): P lies at or above a midpoint and P + E below the
//   next one, u above it (or the one beyond the power of two above);
// - R + e < 2^(shift - 1): P + E is at most (R + e) x 2^128 + L, below
//   (R + e + 1) x 2^128 <= u / 2, the next midpoint above the multiple.
// Either way W lies strictly above the midpoint at or below P and strictly
// below the next one, and so does H with its sticky bit (H is exact where
// P is; a midpoint is a multiple of 2^(shift + 127) > 2^128, so where H is
// one, H with bit 0 set lies above it, and not yet at the next one), and
// the two round alike. Where W = P the sticky bit is just whether L is not
// 0, and the rounding is exact as it stands. Otherwise (a decimal within
// about 2^-120 of a midpoint) the route does not serve.
inline __attribute__((always_inline)) bool by_product(u128 top, std::int64_t q, bool tail, bool negative,
                                                      const Format& f, Binary& r) {
  if (top == 0 || q < kLeastWidePower || q > kGreatestWidePower) return false;
  const WidePower& t = wide_power_of_five(static_cast<int>(q));
  const int s = leading_zeros(top);
  const u128 d = top << s;
  const std::uint64_t d1 = static_cast<std::uint64_t>(d >> 64);
  const std::uint64_t d0 = static_cast<std::uint64_t>(d);
  const u128 ll = u128{d0} * t.low;
  const u128 lh = u128{d0} * t.high;
  const u128 hl = u128{d1} * t.low;
  const u128 hh = u128{d1} * t.high;
  // P = hh x 2^128 + (lh + hl) x 2^64 + ll: the middle word's carries go up.
  const u128 middle = (ll >> 64) + static_cast<std::uint64_t>(lh) + static_cast<std::uint64_t>(hl);
  u128 high = hh + (lh >> 64) + (hl >> 64) + (middle >> 64);
  u128 low = middle << 64 | static_cast<std::uint64_t>(ll);
  const int c = static_cast<int>(1 - (high >> 127));
  high = high << c | (low >> 127 & c);
  low <<= c;
  const std::int64_t b = t.exponent + q - s - c + 128;  // the value is about high x 2^b
  const bool exact = t.exact && !tail;
  // The unit 2^shift of H, at the exponent e (a normal one, where the shift
  // is the format's own, apart).
  const auto decide = [&](std::int64_t e, std::int64_t shift) __attribute__((always_inline)) {
    if (!exact) {
      const u128 error = (tail ? 1 + (u128{1} << s) : 1) << c;  // E / 2^128
      const u128 half = u128{1} << (shift - 1);
      const u128 rest = high & ((half << 1) - 1);  // R (the mask is all ones for shift = 128)
      if (rest < half && rest + error >= half) return false;
    }
    r = round_at(negative, high | (!exact || low != 0), e, shift, f);
    return true;
  };
  const std::int64_t e = b + 128 - f.precision;
  if (e >= f.least) return decide(e, 128 - f.precision);
  const std::int64_t shift = f.least - b;
  if (shift > 128) {
    // W < 2^256 + E, so the value is below 2^(b + 129) <= 2^(least - 1),
    // half the least subnormal, where shift >= 130: zero.
    if (shift < 130) return false;
    r = Binary();
    r.negative = negative;
    r.exponent = f.least;
    return true;
  }
  return decide(f.least, shift);
}

// D x 10^e exactly, then rounded once (by two words where they serve, unless
// `two_words` is false). For e >= 0 the whole number
// D x 5^e x 2^e: its top 128 bits, the rest as a sticky bit. For e < 0,
// D / 5^k x 2^-k with k = -e: the quotient of D x 2^s by 5^k, s chosen to
// make it 64 bits long, then the remainder against half the divisor as the
// next bit and a sticky one.
// (Not inlined: its whole numbers take 5 KiB of stack, which the quicker
// routes should not have to set up and probe.)
__attribute__((noinline)) Binary by_whole_numbers(const Decimal& d, const Format& f, bool two_words) {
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
  if (two_words && !d.tail && d.top_exponent >= -54 && d.top_exponent <= 27) {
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
  if (d.count > 19 || d.top_exponent < -100000 || d.top_exponent > 100000) return false;
  if (!read_short(static_cast<std::uint64_t>(d.top), static_cast<int>(d.top_exponent), value)) return false;
  if (d.negative) value = -value;
  return true;
}

float to_type(const Binary& r, float) { return to_float(r); }
double to_type(const Binary& r, double) { return to_double(r); }
extended to_type(const Binary& r, extended) { return to_extended(r); }

template <typename T>
const Format& format_of();
template <>
const Format& format_of<float>() { return kFloat; }
template <>
const Format& format_of<double>() { return kDouble; }
template <>
const Format& format_of<extended>() { return kExtended; }

template <typename T>
bool product(const Decimal& d, T& value) {
  Binary r;
  if (!by_product(d.top, d.top_exponent, d.tail, d.negative, format_of<T>(), r)) return false;
  value = to_type(r, T());
  return true;
}

// Every route in turn: one rounded operation, the product, the exact ones.
template <typename T>
T read(const char* first, const char* last) {
  const Decimal d = shape(first, last);
  T value;
  if (quick(d, value) || product(d, value)) return value;
  return to_type(by_whole_numbers(d, format_of<T>(), true), T());
}

// The read in place's long tokens: the text read as far as it is a
// decimal, where that is before `end` and its exponent has digits.
template <typename T>
bool read_token_of(const char* first, const char* end, const char*& stop, T& value) {
  const Decimal d = shape(first, end);
  if (d.broken || d.stop == end) return false;
  stop = d.stop;
  if (!quick(d, value) && !product(d, value)) value = to_type(by_whole_numbers(d, format_of<T>(), true), T());
  return true;
}

template <typename T>
bool read_product_of(std::uint64_t whole, int exponent, T& value) {
  Binary r;
  if (!by_product(whole, exponent, false, false, format_of<T>(), r)) return false;
  value = to_type(r, T());
  return true;
}

}  // namespace

float read_float(const char* first, const char* last) { return read<float>(first, last); }
double read_double(const char* first, const char* last) { return read<double>(first, last); }
extended read_extended(const char* first, const char* last) { return read<extended>(first, last); }

bool read_product(std::uint64_t whole, int exponent, float& value) { return read_product_of(whole, exponent, value); }
bool read_product(std::uint64_t whole, int exponent, double& value) { return read_product_of(whole, exponent, value); }
bool read_product(std::uint64_t whole, int exponent, extended& value) {
  return read_product_of(whole, exponent, value);
}

bool read_product(const char* first, const char* last, float& value) { return product(shape(first, last), value); }
bool read_product(const char* first, const char* last, double& value) { return product(shape(first, last), value); }
bool read_product(const char* first, const char* last, extended& value) {
  return product(shape(first, last), value);
}

bool read_token(const char* first, const char* end, const char*& stop, float& value) {
  return read_token_of(first, end, stop, value);
}
bool read_token(const char* first, const char* end, const char*& stop, double& value) {
  return read_token_of(first, end, stop, value);
}
bool read_token(const char* first, const char* end, const char*& stop, extended& value) {
  return read_token_of(first, end, stop, value);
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
