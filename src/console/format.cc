#include "console/format.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "precision/decimal_writer.h"
#include "precision/x87.h"
#include "precision/powers.h"

namespace console {

ExponentDigits exponent_digits_from_environment() {
  const char* value = std::getenv("PRINTF_EXPONENT_DIGITS");
  if (value != nullptr && (value[0] == '0' || value[0] == '1' || value[0] == '2')) {
    return ExponentDigits::two;
  }
  return ExponentDigits::three;
}

namespace {

using precision::kPowersOfFive;

using u128 = unsigned __int128;

// Pads the exponent of the text at [out, end), if it has one of fewer than
// three digits, to three, where that is the form asked for.
char* finish(char* out, char* end, ExponentDigits digits) {
  char* e = static_cast<char*>(std::memchr(out, 'e', static_cast<std::size_t>(end - out)));
  if (e == nullptr || digits == ExponentDigits::two) return end;
  // e[1] is the sign; pad the digits after it to three.
  char* first = e + 2;
  std::ptrdiff_t count = end - first;
  if (count >= 3) return end;
  std::ptrdiff_t pad = 3 - count;
  std::memmove(first + pad, first, static_cast<std::size_t>(count));
  std::memset(first, '0', static_cast<std::size_t>(pad));
  return end + pad;
}

// What "%.6g" writes for the value m x 2^q (m in [2^63, 2^64)) with its sign:
// six significant digits rounded to nearest even, fixed notation for decimal
// exponents from -4 to 5, trailing zeros and a bare point dropped, and
// exponents of at least two digits; the digits come from the program's own
// exact writer (precision/decimal_writer.h). Returns the end of what it wrote.
char* print_general(char* out, bool negative, std::uint64_t m, std::int64_t q) {
  if (negative) *out++ = '-';
  char digit[16];
  const std::int64_t exponent = precision::decimal_digits(m, q, digit, 6);
  int kept = 6;
  while (kept > 1 && digit[kept - 1] == '0') --kept;
  if (exponent >= -4 && exponent < 6) {
    if (exponent >= 0) {
      for (int i = 0; i <= exponent; ++i) *out++ = digit[i];
      if (kept > exponent + 1) *out++ = '.';
      for (int i = static_cast<int>(exponent) + 1; i < kept; ++i) *out++ = digit[i];
    } else {
      *out++ = '0';
      *out++ = '.';
      for (std::int64_t i = 1; i < -exponent; ++i) *out++ = '0';
      for (int i = 0; i < kept; ++i) *out++ = digit[i];
    }
  } else {
    *out++ = digit[0];
    if (kept > 1) *out++ = '.';
    for (int i = 1; i < kept; ++i) *out++ = digit[i];
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    std::int64_t magnitude = exponent < 0 ? -exponent : exponent;
    char reversed[8];
    int count = 0;
    do {
      reversed[count++] = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude != 0);
    if (count < 2) reversed[count++] = '0';
    while (count > 0) *out++ = reversed[--count];
  }
  return out;
}

// Infinities, NaN (written "nan" whatever its sign) and zeros.
char* print_special(char* out, bool negative, bool nan, bool infinite) {
  if (nan) {
    std::memcpy(out, "nan", 3);
    return out + 3;
  }
  if (negative) *out++ = '-';
  if (infinite) {
    std::memcpy(out, "inf", 3);
    return out + 3;
  }
  *out = '0';
  return out + 1;
}

// A double of any magnitude, from its fields.
__attribute__((noinline, cold)) char* put_double_by_digits(char* out, std::uint64_t bits, ExponentDigits digits) {
  const bool negative = (bits >> 63) != 0;
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0x7ff || (biased == 0 && fraction == 0)) {
    return print_special(out, negative, biased == 0x7ff && fraction != 0, biased == 0x7ff);
  }
  if (biased == 0) {
    // fraction x 2^-1074, normalised.
    const int shift = __builtin_clzll(fraction);
    return finish(out, print_general(out, negative, fraction << shift, -1074 - shift), digits);
  }
  const std::uint64_t m = (fraction | std::uint64_t{1} << 52) << 11;
  return finish(out, print_general(out, negative, m, biased - 1075 - 11), digits);
}

// An extended value of any magnitude, from the fields of its x87 encoding:
// a finite value is significand x 2^(max(biased, 1) - 16383 - 63).
__attribute__((noinline, cold)) char* put_extended_by_digits(char* out, unsigned sign_exponent, std::uint64_t significand,
                                                            ExponentDigits digits) {
  const bool negative = (sign_exponent >> 15) != 0;
  const int biased = static_cast<int>(sign_exponent & 0x7fff);
  if (biased == 0x7fff || significand == 0) {
    return print_special(out, negative, biased == 0x7fff && significand << 1 != 0, biased == 0x7fff);
  }
  const int shift = __builtin_clzll(significand);  // 0 but for subnormals
  const std::int64_t q = (biased == 0 ? 1 : biased) - 16383 - 63 - shift;
  return finish(out, print_general(out, negative, significand << shift, q), digits);
}

// The six-digit route for the common magnitudes, straight from the binary
// value. A positive value m x 2^q (m a whole number below 2^64) has the %e
// exponent x and the digits n (100000 <= n <= 999999) where n is m x 2^q x
// 10^(5-x) rounded to a whole number, ties to even, as "%.6g" rounds
// under the default rounding mode. That product is formed exactly in whole
// numbers: for 5 - x = s >= 0 it is m 5^s / 2^t, whose quotient and
// remainder come from a shift; for s < 0 it is m / (5^-s 2^(-s-q)), a 64-bit
// division. The exponent starts from the binary exponent times log10 2 and
// moves until n has six digits: raised while rounding gives seven (999999.5
// gives 100000 with the next exponent), lowered while it gives five, so x is
// the exponent %e prints and n its digits.

// m x 2^q x 10^s rounded to a whole number, ties to even; false when the
// exact arithmetic would not fit (which the callers' range rules out).
bool scaled(std::uint64_t m, int q, int s, std::uint64_t& n) {
  if (s >= 0) {
    if (s > 27) return false;
    u128 product = static_cast<u128>(m) * kPowersOfFive[s];
    int t = -(q + s);  // the product times 2^-t
    if (t <= 0 || t >= 128) return false;
    u128 whole = product >> t;
    u128 rest = product & ((static_cast<u128>(1) << t) - 1);
    u128 half = static_cast<u128>(1) << (t - 1);
    // Up when the rest passes half, or is half and the whole number odd.
    whole += rest + (whole & 1) > half;
    if (whole > UINT64_MAX) return false;
    n = static_cast<std::uint64_t>(whole);
    return true;
  }
  int k = -s;
  int shift = k - q;  // the divisor is 5^k x 2^shift
  if (k > 27 || shift < 0 || shift >= 64) return false;
  u128 divisor = static_cast<u128>(kPowersOfFive[k]) << shift;
  if (divisor > UINT64_MAX) return false;
  std::uint64_t d = static_cast<std::uint64_t>(divisor);
  std::uint64_t whole = m / d;
  u128 twice_rest = static_cast<u128>(m % d) * 2;
  whole += twice_rest + (whole & 1) > d;
  n = whole;
  return true;
}

// The digit pairs 00 to 99.
constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The words below hold characters "first lowest": the character at byte i of
// the output is bits 8i to 8i + 7 of the word, whatever the machine's byte
// order. A little-endian machine loads and stores such words as they are; a
// big-endian one reverses their bytes on the way.
constexpr bool kBigEndian = __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__;

// The two digits of k (0 to 99) as the two low bytes of a word, in order.
std::uint64_t pair(std::uint32_t k) {
  std::uint16_t both;
  std::memcpy(&both, kPairs + 2 * k, 2);
  if (kBigEndian) both = __builtin_bswap16(both);
  return both;
}

// Writes the eight characters of a word, lowest first.
void put_word(char* out, std::uint64_t word) {
  if (kBigEndian) word = __builtin_bswap64(word);
  std::memcpy(out, &word, 8);
}

// Writes the digits of n (100000 to 999999) with %e exponent x in the %g
// form: fixed for -4 <= x < 6, otherwise d.ddddde+xx, trailing zeros dropped.
// The six digits are kept as the six low bytes of a word, first digit lowest.
char* spell(char* out, bool negative, std::uint32_t n, int x, ExponentDigits digits) {
  const std::uint32_t high = n / 10000;
  const std::uint32_t low = n % 10000;
  const std::uint64_t word = pair(high) | pair(low / 100) << 16 | pair(low % 100) << 32;
  // The last digit other than 0 (the first digit is not 0).
  const int last = (63 - __builtin_clzll(word ^ 0x303030303030ULL)) / 8;
  *out = '-';
  out += negative;
  if (x >= -4 && x < 6) {
    if (x < 0) {
      // 0.000ddd: the point, then -x - 1 zeros before the digits.
      std::memcpy(out, "0.0000", 6);
      out += 1 - x;
      put_word(out, word);
      return out + last + 1;
    }
    // The whole part's x + 1 digits, the point, then the rest, if any.
    const int point = 8 * (x + 1);
    const std::uint64_t whole = word & ((std::uint64_t{1} << point) - 1);
    const std::uint64_t spelled = whole | std::uint64_t{'.'} << point | (word >> point) << (point + 8);
    put_word(out, spelled);
    return out + (last > x ? last + 2 : x + 1);
  }
  const std::uint64_t spelled = (word & 0xff) | std::uint64_t{'.'} << 8 | (word >> 8) << 16;
  put_word(out, spelled);
  out += last > 0 ? last + 2 : 1;
  *out++ = 'e';
  *out++ = x < 0 ? '-' : '+';
  int magnitude = x < 0 ? -x : x;
  if (digits == ExponentDigits::three || magnitude >= 100) *out++ = static_cast<char>('0' + magnitude / 100);
  std::memcpy(out, kPairs + 2 * (magnitude % 100), 2);
  return out + 2;
}

// 10^k for k = -11 to 20, to the nearest double.
constexpr double kPowersOfTen[32] = {
    1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1, 1e2, 1e3, 1e4,
    1e5,   1e6,   1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20,
};

// 10^k for k = 0 to 22, each exactly a double.
constexpr double kExactPowersOfTen[23] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
};

// What `scaled` gives, found quicker from value x 10^s (or value / 10^-s)
// formed in the value's own precision: below 2^24 that is within 2^-29 of
// the exact product (half a last place, at most 2^-53 of it), and its copy in
// double (exact for a double, rounded for an extended value) within 2^-29
// more. So a copy at least 2^-28 from the nearest half lies on the same side
// of it as the exact product, and both round to the same whole number.
// False for a copy nearer a half (ties among them) and out of range.
template <typename T>
bool scaled_quickly(T value, int s, std::uint64_t& n) {
  if (s > 22 || s < -22) return false;
  const T power = kExactPowersOfTen[s < 0 ? -s : s];
  const double y = static_cast<double>(s < 0 ? value / power : value * power);
  if (!(y < 16777216.0)) return false;
  const std::int64_t whole = static_cast<std::int64_t>(y);
  const double fraction = y - static_cast<double>(whole);  // exact
  const double off_half = fraction - 0.5;
  if (off_half < 0x1p-28 && off_half > -0x1p-28) return false;
  n = static_cast<std::uint64_t>(whole) + (off_half > 0);
  return true;
}

// The six-digit route for `value` = m x 2^q, positive, m with its top bit at
// `top`; null when the value lies outside 2^-34 to 2^63, where the exact
// writer's route is taken.
template <typename T>
char* put_six_digits(char* out, bool negative, T value, std::uint64_t m, int q, int top, ExponentDigits digits) {
  int binary = q + top;  // 2^binary <= value < 2^(binary + 1)
  if (binary < -34 || binary > 62) return nullptr;
  // About binary x log10 2 (1233 / 4096 is just below log10 2), one more
  // when the value reaches the next power of ten: a first guess, which the
  // loop below corrects where it is off.
  int x = (binary * 1233) >> 12;
  x += static_cast<double>(value) >= kPowersOfTen[x + 12];
  std::uint64_t n = 0;
  for (int tries = 0;; ++tries) {
    if (tries == 4) return nullptr;
    if (!scaled_quickly(value, 5 - x, n) && !scaled(m, q, 5 - x, n)) return nullptr;
    if (n >= 1000000) {
      ++x;
    } else if (n < 100000) {
      --x;
    } else {
      break;
    }
  }
  return spell(out, negative, static_cast<std::uint32_t>(n), x, digits);
}

}  // namespace

char* put_double(char* out, double value, ExponentDigits digits) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  const bool negative = (bits >> 63) != 0;
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  if (biased != 0 && biased != 0x7ff) {
    std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    char* end = put_six_digits(out, negative, negative ? -value : value, m, biased - 1075, 52, digits);
    if (end != nullptr) return end;
  } else if ((bits << 1) == 0) {  // +0 or -0
    if (negative) *out++ = '-';
    *out++ = '0';
    return out;
  }
  return put_double_by_digits(out, bits, digits);
}

char* put_extended(char* out, extended value, ExponentDigits digits) {
#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED
  // The portable type's own encoding, the same fields as the 80-bit layout's.
  const extended::Encoding e = value.encoding();
  const unsigned top_bits = e.sign_exponent;
  const std::uint64_t m = e.significand;
#else
  static_assert(SCICALC_X87_SHORTCUTS, "long double is the x87 80-bit format");
  // The 80-bit layout: 64 significand bits with an explicit leading one, then
  // the sign and a 15-bit exponent biased by 16383.
  unsigned char bytes[10];
  std::memcpy(bytes, &value, sizeof bytes);
  std::uint64_t m;
  std::memcpy(&m, bytes, sizeof m);
  const unsigned top_bits = static_cast<unsigned>(bytes[8]) | static_cast<unsigned>(bytes[9]) << 8;
#endif
  const bool negative = (top_bits >> 15) != 0;
  const int biased = static_cast<int>(top_bits & 0x7fff);
  if (biased != 0 && biased != 0x7fff && (m >> 63) != 0) {
    char* end = put_six_digits(out, negative, negative ? -value : value, m, biased - 16383 - 63, 63, digits);
    if (end != nullptr) return end;
  }
  return put_extended_by_digits(out, top_bits, m, digits);
}

std::string format_double(double value, ExponentDigits digits) {
  char text[kNumberRoom];
  return std::string(text, put_double(text, value, digits));
}

std::string format_extended(extended value, ExponentDigits digits) {
  char text[kNumberRoom];
  return std::string(text, put_extended(text, value, digits));
}

}  // namespace console
