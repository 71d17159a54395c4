// The portable extended type against the x87 80-bit format, on random
// operations of every kind the calculator uses: + - * /, comparisons,
// conversions from and to float, double and whole numbers, decimal reads and
// six-digit formatting, with operands chosen to reach subnormal results,
// overflow and exact ties.
//
// Where long double is the 80-bit format (x86-64) every result is compared
// with long double's own. Everywhere, each kind's results are also folded into
// a digest that must equal the one recorded here: on x86-64 the digest of
// long double's results is checked against the same value, so the recorded
// digests are the x87 unit's, and another platform is held to them.
#include "precision/extended.h"

#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <gmp.h>
#include <mpfr.h>

#include "console/extended_input.h"
#include "console/format.h"

namespace {

// Whether long double itself is the 80-bit format, to compare with.
constexpr bool kNative = std::numeric_limits<long double>::digits == 64 &&
                         std::numeric_limits<long double>::min_exponent == -16381 &&
                         std::numeric_limits<long double>::max_exponent == 16384;

// Whether long double holds every extended value exactly (x86-64 and aarch64),
// so that conversions and formatting can be compared through it.
constexpr bool kHeld =
    std::numeric_limits<long double>::digits >= 64 &&
    std::numeric_limits<long double>::min_exponent - std::numeric_limits<long double>::digits <= -16381 - 64 &&
    std::numeric_limits<long double>::max_exponent >= 16384;

constexpr int kCount = 300000;  // random cases of each arithmetic kind

// splitmix64: the same sequence on every platform, as long as no expression
// makes two draws whose order the language leaves open.
struct Random {
  std::uint64_t state;
  std::uint64_t next() {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // A whole number in [low, high].
  long between(long low, long high) {
    return low + static_cast<long>(next() % static_cast<std::uint64_t>(high - low + 1));
  }
  bool chance(int percent) { return next() % 100 < static_cast<std::uint64_t>(percent); }
};

using Encoding = extended::Encoding;

// FNV-1a over the results of one kind. Whole numbers go in lowest byte first,
// so that the digest is the same in either byte order.
struct Digest {
  std::uint64_t value = 0xcbf29ce484222325ULL;
  void add_byte(unsigned char byte) { value = (value ^ byte) * 0x100000001b3ULL; }
  void add_whole(std::uint64_t x, int bytes) {
    for (int i = 0; i < bytes; ++i) add_byte(static_cast<unsigned char>(x >> (8 * i)));
  }
  void add(Encoding e) {
    add_whole(e.sign_exponent, sizeof e.sign_exponent);
    add_whole(e.significand, sizeof e.significand);
  }
  void add(std::uint64_t x) { add_whole(x, sizeof x); }
  void add(const std::string& text) {
    for (char c : text) add_byte(static_cast<unsigned char>(c));
    add(std::uint64_t{text.size()});
  }
};

// The x87 encoding of a long double (meaningful where kNative), NaN made the
// positive quiet NaN as the portable type encodes it.
Encoding encoding_of(long double x) {
  if (x != x) return {0x7fff, std::uint64_t{3} << 62};
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &x, sizeof x);
  Encoding e{};
  std::memcpy(&e.significand, bytes, 8);
  std::memcpy(&e.sign_exponent, bytes + 8, 2);
  return e;
}

long double native_of(Encoding e) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &e.significand, 8);
  std::memcpy(bytes + 8, &e.sign_exponent, 2);
  long double x;
  std::memcpy(&x, bytes, sizeof x);
  return x;
}

std::string hex(Encoding e) {
  char text[40];
  std::snprintf(text, sizeof text, "%04x:%016" PRIx64, e.sign_exponent, e.significand);
  return text;
}

std::uint64_t float_bits(float x) {
  if (x != x) return 0x7fc00000;
  std::uint32_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

std::uint64_t double_bits(double x) {
  if (x != x) return 0x7ff8000000000000ULL;
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

Encoding make(bool negative, int biased, std::uint64_t significand) {
  return {static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased), significand};
}

// A finite value of the given biased exponent (0 for subnormals) with random
// significand bits, or, now and then, one with only a few of them set.
Encoding finite(Random& r, int biased) {
  std::uint64_t significand = r.next();
  if (r.chance(20)) significand &= ~std::uint64_t{0} << r.between(1, 63);
  if (biased == 0) {
    const long shift = r.between(1, 64);
    significand = shift == 64 ? 0 : significand >> shift;
  } else {
    significand |= std::uint64_t{1} << 63;
  }
  return make(r.chance(50), biased, significand);
}

// A value from anywhere in the format, the special ones included.
Encoding anywhere(Random& r) {
  switch (r.between(0, 19)) {
    case 0: return make(r.chance(50), 0, 0);
    case 1: return make(r.chance(50), 0x7fff, std::uint64_t{1} << 63);
    case 2: return make(false, 0x7fff, std::uint64_t{3} << 62);
    case 3: return make(r.chance(50), 0x7ffe, ~std::uint64_t{0});
    case 4: return make(r.chance(50), 0, 1);
    case 5: return make(r.chance(50), 1, std::uint64_t{1} << 63);
    case 6: case 7: return finite(r, static_cast<int>(r.between(0, 0x7ffe)));
    // Near and below the normal range, near overflow, and of ordinary sizes.
    case 8: case 9: return finite(r, static_cast<int>(r.between(0, 80)));
    case 10: case 11: return finite(r, static_cast<int>(r.between(0x7ffe - 80, 0x7ffe)));
    default: return finite(r, static_cast<int>(r.between(16383 - 70, 16383 + 70)));
  }
}

int clamp_exponent(long e) { return static_cast<int>(e < 1 ? 1 : e > 0x7ffe ? 0x7ffe : e); }

int biased_of(Encoding e) { return e.sign_exponent & 0x7fff; }

// A normal value whose significand ends in a random number of zero bits.
Encoding with_trailing_zeros(Random& r, int biased) {
  const long zeros = r.between(0, 63);
  const std::uint64_t significand = (r.next() | std::uint64_t{1} << 63) & ~std::uint64_t{0} << zeros;
  return make(r.chance(50), biased, significand);
}

// Two operands for `op`, drawn so that the results reach overflow, the
// subnormal range, cancellation and exact ties, besides values from anywhere.
void operands(Random& r, char op, Encoding& a, Encoding& b) {
  const bool additive = op == '+' || op == '-';
  const int kind = static_cast<int>(r.between(0, 9));
  a = kind <= 4 || kind == 9 ? anywhere(r) : finite(r, static_cast<int>(r.between(1, 0x7ffe)));
  const int ea = biased_of(a);
  switch (kind) {
    case 3:
    case 4:  // close in size: cancellation and carries
      b = finite(r, clamp_exponent(ea + r.between(-3, 3)));
      return;
    case 5:  // near overflow
      if (additive) {
        a = finite(r, static_cast<int>(r.between(0x7ffe - 2, 0x7ffe)));
        b = finite(r, static_cast<int>(r.between(0x7ffe - 2, 0x7ffe)));
      } else {
        b = finite(r, clamp_exponent((op == '*' ? 3L * 16383 - ea : ea - 16383) + r.between(-2, 2)));
      }
      return;
    case 6:  // subnormal results
      if (additive) {
        a = finite(r, static_cast<int>(r.between(0, 3)));
        b = finite(r, static_cast<int>(r.between(0, 3)));
      } else {
        b = finite(r, clamp_exponent(op == '*' ? 16383L - ea - r.between(0, 66) : ea + 16383L + r.between(0, 66)));
      }
      return;
    case 7:
    case 8:  // exact ties and results just off them
      if (additive) {
        // A single bit at half a unit of a's last place, or one place either side.
        const long e = ea - 64 + r.between(-1, 1);
        const bool negative = r.chance(50);
        b = e < 1 ? make(negative, 0, std::uint64_t{1} << r.between(0, 63))
                  : make(negative, static_cast<int>(e), std::uint64_t{1} << 63);
      } else if (op == '*' && kind == 7) {
        // Odd whole numbers of 32 and 33 bits: a product of 65 bits is a tie.
        const std::uint64_t odd32 = (r.next() >> 32) | 1 | std::uint64_t{1} << 31;
        const std::uint64_t odd33 = (r.next() >> 31) | 1 | std::uint64_t{1} << 32;
        const int ea32 = static_cast<int>(r.between(16383 - 40, 16383 + 40));
        const int eb33 = static_cast<int>(r.between(16383 - 40, 16383 + 40));
        const bool negative = r.chance(50);
        a = make(negative, ea32, odd32 << 32);
        b = make(r.chance(50), eb33, odd33 << 31);
      } else {
        // Scaling by a power of two into the subnormal range so that the bits
        // shifted out are none, exactly half a unit, or a quarter or three
        // quarters of one.
        a = with_trailing_zeros(r, static_cast<int>(r.between(1, 16383 - 70)));
        const long shift = __builtin_ctzll(a.significand) + r.between(0, 2);
        const long k = 1 - biased_of(a) - shift;  // the result is a x 2^k
        b = make(r.chance(50), static_cast<int>(op == '*' ? k + 16383 : 16383 - k), std::uint64_t{1} << 63);
      }
      return;
    default:
      b = anywhere(r);
      return;
  }
}

// A kind's digest must be the recorded one, and so must the digest of the
// same cases done in long double where that can be compared.
void expect_digests(const Digest& portable, const Digest& native, std::uint64_t expected, bool compared = kNative) {
  EXPECT_EQ(portable.value, expected) << std::hex << "0x" << portable.value;
  if (compared) {
    EXPECT_EQ(native.value, expected) << std::hex << "0x" << native.value;
  }
}

bool same(Encoding a, Encoding b) { return a.sign_exponent == b.sign_exponent && a.significand == b.significand; }

// Whether the exact result of a op b lies halfway between two neighbouring
// values of the format (subnormal ones included).
bool exact_tie(char op, Encoding a, Encoding b) {
  const mpfr_exp_t emin = mpfr_get_emin();
  const mpfr_exp_t emax = mpfr_get_emax();
  mpfr_set_emin(mpfr_get_emin_min());
  mpfr_set_emax(mpfr_get_emax_max());
  mpfr_t x, y, e;
  mpfr_inits2(64, x, y, static_cast<mpfr_ptr>(nullptr));
  mpfr_init2(e, 256);
  auto set = [](mpfr_t m, Encoding v) {
    const int biased = biased_of(v);
    mpfr_set_ui(m, v.significand, MPFR_RNDN);
    mpfr_mul_2si(m, m, (biased == 0 ? 1 : biased) - 16383 - 63, MPFR_RNDN);
    if (v.sign_exponent & 0x8000) mpfr_neg(m, m, MPFR_RNDN);
  };
  bool tie = false;
  if (biased_of(a) != 0x7fff && biased_of(b) != 0x7fff) {
    set(x, a);
    set(y, b);
    int inexact = op == '+' ? mpfr_add(e, x, y, MPFR_RNDN)
                  : op == '-' ? mpfr_sub(e, x, y, MPFR_RNDN)
                  : op == '*' ? mpfr_mul(e, x, y, MPFR_RNDN)
                              : mpfr_div(e, x, y, MPFR_RNDN);
    if (inexact == 0 && mpfr_regular_p(e)) {
      // The unit of the last place at e, and e in halves of it.
      const mpfr_exp_t unit = mpfr_get_exp(e) - 1 >= -16382 ? mpfr_get_exp(e) - 64 : -16445;
      mpfr_mul_2si(e, e, -(unit - 1), MPFR_RNDN);
      bool whole = mpfr_integer_p(e) != 0;
      mpfr_mul_2si(e, e, -1, MPFR_RNDN);
      tie = whole && mpfr_integer_p(e) == 0;
    }
  }
  mpfr_clears(x, y, e, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_emin(emin);
  mpfr_set_emax(emax);
  return tie;
}

template <typename Op, typename NativeOp>
void compare_arithmetic(char op, std::uint64_t seed, std::uint64_t expected, Op portable, NativeOp native) {
  Random r{seed};
  Digest digest;
  Digest native_digest;
  int mismatches = 0;
  int subnormal = 0;
  int overflow = 0;
  int ties = 0;
  for (int i = 0; i < kCount; ++i) {
    Encoding a;
    Encoding b;
    operands(r, op, a, b);
    const Encoding got = portable(extended::from_encoding(a), extended::from_encoding(b)).encoding();
    digest.add(got);
    if (biased_of(got) == 0 && got.significand != 0) ++subnormal;
    if (biased_of(got) == 0x7fff && got.significand << 1 == 0 && biased_of(a) != 0x7fff && biased_of(b) != 0x7fff &&
        b.significand != 0) {
      ++overflow;
    }
    if (exact_tie(op, a, b)) ++ties;
    if constexpr (kNative) {
      const Encoding want = encoding_of(native(native_of(a), native_of(b)));
      native_digest.add(want);
      if (!same(got, want) && ++mismatches <= 5) {
        ADD_FAILURE() << hex(a) << ' ' << op << ' ' << hex(b) << ": " << hex(got) << ", x87 " << hex(want);
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  // The operands reach every region the operation can.
  EXPECT_GT(subnormal, kCount / 100);
  EXPECT_GT(overflow, kCount / 100);
  EXPECT_GT(ties, op == '/' ? kCount / 200 : kCount / 50);
  expect_digests(digest, native_digest, expected);
}

}  // namespace

TEST(Extended, AdditionMatchesTheX87Unit) {
  compare_arithmetic('+', 1, 0x5011cf3e4fb92ab1, [](extended a, extended b) { return a + b; },
                     [](long double a, long double b) { return a + b; });
}

TEST(Extended, SubtractionMatchesTheX87Unit) {
  compare_arithmetic('-', 2, 0xac5062fe68d8ae3f, [](extended a, extended b) { return a - b; },
                     [](long double a, long double b) { return a - b; });
}

TEST(Extended, MultiplicationMatchesTheX87Unit) {
  compare_arithmetic('*', 3, 0xec425917ed024f15, [](extended a, extended b) { return a * b; },
                     [](long double a, long double b) { return a * b; });
}

TEST(Extended, DivisionMatchesTheX87Unit) {
  compare_arithmetic('/', 4, 0x609dbca16a406966, [](extended a, extended b) { return a / b; },
                     [](long double a, long double b) { return a / b; });
}

namespace {

// A value of the given biased exponent whose low bits, below the place where
// a narrower format rounds, hold an exact half, just less or just more, or
// random bits.
Encoding near_rounding_point(Random& r, int biased, int dropped) {
  const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
  const std::uint64_t low_mask = (half << 1) - 1;
  std::uint64_t significand = r.next() | std::uint64_t{1} << 63;
  switch (r.between(0, 3)) {
    case 0: significand = (significand & ~low_mask) | half; break;
    case 1: significand = (significand & ~low_mask) | (half - 1); break;
    case 2: significand = (significand & ~low_mask) | (half + 1); break;
    default: break;
  }
  return make(r.chance(50), biased, significand);
}

}  // namespace

TEST(Extended, ComparisonsMatchTheX87Unit) {
  Random r{5};
  Digest digest;
  Digest native_digest;
  int mismatches = 0;
  for (int i = 0; i < kCount; ++i) {
    Encoding a;
    Encoding b;
    operands(r, '-', a, b);
    if (r.chance(10)) b = a;
    // Mixed with a double and a whole number as the calculator compares them.
    const double d =
        r.chance(50) ? static_cast<double>(extended::from_encoding(b)) : static_cast<double>(r.next() >> 11);
    const int n = static_cast<int>(r.next());
    if (r.chance(10)) a = extended(n).encoding();
    const extended x = extended::from_encoding(a);
    const extended y = extended::from_encoding(b);
    const unsigned got = (x < y) | (x <= y) << 1 | (x == y) << 2 | (x != y) << 3 | (x > y) << 4 | (x >= y) << 5 |
                         (x < d) << 6 | (x == d) << 7 | (d <= x) << 8 | (x > n) << 9 | (x == n) << 10 | (n >= x) << 11;
    digest.add(std::uint64_t{got});
    if constexpr (kNative) {
      const long double p = native_of(a);
      const long double q = native_of(b);
      const unsigned want = (p < q) | (p <= q) << 1 | (p == q) << 2 | (p != q) << 3 | (p > q) << 4 | (p >= q) << 5 |
                            (p < d) << 6 | (p == d) << 7 | (d <= p) << 8 | (p > n) << 9 | (p == n) << 10 |
                            (n >= p) << 11;
      native_digest.add(std::uint64_t{want});
      if (got != want && ++mismatches <= 5) {
        ADD_FAILURE() << hex(a) << " against " << hex(b) << " and " << d << ", " << n;
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  expect_digests(digest, native_digest, 0x333c4d07efcf5e8);
}

TEST(Extended, ConversionsFromFloatDoubleAndWholeNumbersAreExact) {
  Random r{6};
  Digest digest;
  Digest native_digest;
  int mismatches = 0;
  for (int i = 0; i < kCount; ++i) {
    std::uint64_t double_pattern = r.next();
    if (r.chance(10)) double_pattern &= 0x800fffffffffffffULL;  // subnormal or zero
    if (r.chance(5)) double_pattern |= 0x7ff0000000000000ULL;   // infinite or NaN
    double d;
    std::memcpy(&d, &double_pattern, sizeof d);
    std::uint32_t float_pattern = static_cast<std::uint32_t>(r.next());
    if (r.chance(10)) float_pattern &= 0x807fffffu;
    if (r.chance(5)) float_pattern |= 0x7f800000u;
    float f;
    std::memcpy(&f, &float_pattern, sizeof f);
    // Whole numbers of every width (each draw in its own statement, so that
    // every platform draws in the same order).
    const long shifts[] = {r.between(0, 63), r.between(32, 63), r.between(0, 63)};
    const bool negative = r.chance(50);
    long long whole = static_cast<long long>(r.next() >> shifts[0]);
    if (negative) whole = -whole;
    const int small = static_cast<int>(r.next() >> shifts[1]);
    const unsigned long long big = r.next() >> shifts[2];
    const Encoding got[] = {extended(d).encoding(), extended(f).encoding(), extended(whole).encoding(),
                            extended(small).encoding(), extended(big).encoding()};
    for (Encoding e : got) digest.add(e);
    if constexpr (kNative) {
      const Encoding want[] = {encoding_of(d), encoding_of(f), encoding_of(whole), encoding_of(small),
                               encoding_of(big)};
      for (int k = 0; k < 5; ++k) {
        native_digest.add(want[k]);
        if (!same(got[k], want[k]) && ++mismatches <= 5) {
          ADD_FAILURE() << "conversion " << k << " of " << d << ' ' << f << ' ' << whole << ' ' << small << ' ' << big
                        << ": " << hex(got[k]) << ", x87 " << hex(want[k]);
        }
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  expect_digests(digest, native_digest, 0xe58e650fb619b533);
}

TEST(Extended, ConversionsToFloatDoubleAndWholeNumbersRoundOnce) {
  Random r{7};
  Digest digest;
  Digest native_digest;
  int mismatches = 0;
  for (int i = 0; i < kCount; ++i) {
    Encoding a;
    switch (r.between(0, 3)) {
      case 0: a = anywhere(r); break;
      case 1: a = near_rounding_point(r, static_cast<int>(r.between(16383 - 1100, 16383 + 1030)), 11); break;
      case 2: a = near_rounding_point(r, static_cast<int>(r.between(16383 - 160, 16383 + 135)), 40); break;
      default: a = finite(r, static_cast<int>(r.between(16383 - 3, 16383 + 62))); break;
    }
    const extended x = extended::from_encoding(a);
    const float f = static_cast<float>(x);
    const double d = static_cast<double>(x);
    // Whole parts only of values that fit, as the calculator takes them.
    const bool fits = x > -9223372036854775808.0 && x < 9223372036854775808.0;
    const long long n = fits ? static_cast<long long>(x) : 0;
    digest.add(float_bits(f));
    digest.add(double_bits(d));
    digest.add(static_cast<std::uint64_t>(n));
    if constexpr (kNative) {
      const long double p = native_of(a);
      const long long m = fits ? static_cast<long long>(p) : 0;
      native_digest.add(float_bits(static_cast<float>(p)));
      native_digest.add(double_bits(static_cast<double>(p)));
      native_digest.add(static_cast<std::uint64_t>(m));
      if ((float_bits(f) != float_bits(static_cast<float>(p)) ||
           double_bits(d) != double_bits(static_cast<double>(p)) || n != m) &&
          ++mismatches <= 5) {
        ADD_FAILURE() << hex(a) << ": " << f << ' ' << d << ' ' << n;
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  expect_digests(digest, native_digest, 0xb799d5a950c16961);
}

TEST(Extended, WholePartsOfValuesBeyondTheRangeAreTheLowestValue) {
  const long long lowest = std::numeric_limits<long long>::min();
  EXPECT_EQ(static_cast<long long>(extended(9223372036854775808.0L)), lowest);
  EXPECT_EQ(static_cast<long long>(-extended(9223372036854775808.0L) - 1), lowest);
  EXPECT_EQ(static_cast<long long>(extended(9223372036854775807.0L)), 9223372036854775807LL);
  EXPECT_EQ(static_cast<long long>(extended::largest()), lowest);
  EXPECT_EQ(static_cast<long long>(extended(std::numeric_limits<double>::quiet_NaN())), lowest);
  EXPECT_EQ(static_cast<long long>(extended(-2.75)), -2);
}

namespace {

// The exact decimal of a value halfway between an extended value and the
// next one up, or of a number one unit of a further digit above or below it.
std::string midpoint_text(Random& r, Encoding e) {
  // The midpoint is odd x 2^power.
  const int biased = biased_of(e);
  const long power = (biased == 0 ? 1 : biased) - 16383 - 64;
  mpz_t odd;
  mpz_init_set_ui(odd, e.significand);
  mpz_mul_2exp(odd, odd, 1);
  mpz_add_ui(odd, odd, 1);
  long decimal_exponent = 0;
  if (power >= 0) {
    mpz_mul_2exp(odd, odd, static_cast<mp_bitcnt_t>(power));
  } else {
    // odd x 2^-k = odd x 5^k x 10^-k.
    mpz_t five;
    mpz_init(five);
    mpz_ui_pow_ui(five, 5, static_cast<unsigned long>(-power));
    mpz_mul(odd, odd, five);
    mpz_clear(five);
    decimal_exponent = power;
  }
  const int offset = static_cast<int>(r.between(-1, 1));
  if (offset != 0) {
    mpz_mul_ui(odd, odd, 10);
    if (offset > 0) {
      mpz_add_ui(odd, odd, 1);
    } else {
      mpz_sub_ui(odd, odd, 1);
    }
    --decimal_exponent;
  }
  char* digits = mpz_get_str(nullptr, 10, odd);
  std::string text = (e.sign_exponent & 0x8000 ? "-" : "") + std::string(digits);
  void (*release)(void*, std::size_t);
  mp_get_memory_functions(nullptr, nullptr, &release);
  release(digits, std::strlen(digits) + 1);
  mpz_clear(odd);
  if (decimal_exponent != 0) text += "e" + std::to_string(decimal_exponent);
  return text;
}

// What the calculator may be given where it reads a number: signs, digits,
// points and exponents in every arrangement, with text after them.
std::string random_text(Random& r) {
  static const char* const kLead[] = {"", "", " ", "\n\t ", "  "};
  static const char* const kSign[] = {"", "", "", "-", "+", "--", "+-", "-."};
  static const char* const kTail[] = {"", "", " 7", "\n", "x", "e", ".", "5", "abc", "e+", "-3", ",2"};
  static const char* const kWords[] = {"inf", "-inf", "nan", "0x1p3", "1e", "-", ".", "+.e5", "1e+", ".e1", "",
                                       "e5", "00", "-0", "0.", ".0", "1e5000", "-1e5000", "1e-5000", "4e-4951",
                                       "3.6e-4951", "1.18973149535723176502e+4932", "1.18973149535723176508e+4932"};
  std::string text = kLead[r.between(0, 4)];
  if (r.chance(5)) {
    text += kWords[r.between(0, 22)];
    return text + kTail[r.between(0, 11)];
  }
  text += kSign[r.between(0, 7)];
  const int digits = static_cast<int>(r.between(0, 30));
  const int point = r.chance(60) ? static_cast<int>(r.between(0, digits)) : -1;
  const int zeros = r.chance(20) ? static_cast<int>(r.between(1, 5)) : 0;
  text.append(static_cast<std::size_t>(zeros), '0');
  for (int i = 0; i <= digits; ++i) {
    if (i == point) text += '.';
    if (i < digits) text += static_cast<char>('0' + r.between(0, 9));
  }
  if (r.chance(50)) {
    text += r.chance(50) ? 'e' : 'E';
    if (r.chance(50)) text += r.chance(50) ? '-' : '+';
    const int sizes[] = {0, 1, 2, 3, 4, 5};
    const int width = sizes[r.between(0, 5)];
    for (int i = 0; i < width; ++i) text += static_cast<char>('0' + r.between(0, 9));
  }
  return text + kTail[r.between(0, 11)];
}

// What one read leaves: the value, the stream's state and the unread text.
template <typename T>
std::string read_outcome(const std::string& text, T& value) {
  std::istringstream in(text);
  in >> value;
  const std::ios_base::iostate state = in.rdstate();
  in.clear();
  std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return std::to_string(state & (std::ios_base::failbit | std::ios_base::eofbit | std::ios_base::badbit)) + ":" +
         rest;
}

}  // namespace

TEST(Extended, DecimalReadsMatchTheStreamsLongDouble) {
  Random r{8};
  Digest digest;
  Digest native_digest;
  int mismatches = 0;
  for (int i = 0; i < kCount / 10; ++i) {
    std::string text;
    if (r.chance(20)) {
      // Exact ties between neighbours, subnormal ones included, and numbers
      // just beside them.
      Encoding e = r.chance(5) ? finite(r, 0) : finite(r, static_cast<int>(r.between(16383 - 300, 16383 + 300)));
      if (biased_of(e) == 0 && e.significand == 0) e.significand = 1;
      text = midpoint_text(r, e);
    } else {
      text = random_text(r);
    }
    extended value = 12345;
    const std::string outcome = read_outcome(text, value);
    digest.add(value.encoding());
    digest.add(outcome);
    if constexpr (kNative) {
      long double native = 12345;
      const std::string native_outcome = read_outcome(text, native);
      native_digest.add(encoding_of(native));
      native_digest.add(native_outcome);
      if ((!same(value.encoding(), encoding_of(native)) || outcome != native_outcome) && ++mismatches <= 5) {
        ADD_FAILURE() << '"' << text.substr(0, 200) << "\": " << hex(value.encoding()) << ' ' << outcome << ", x87 "
                      << hex(encoding_of(native)) << ' ' << native_outcome;
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  expect_digests(digest, native_digest, 0xeb635bafcc4cf04c);
}

TEST(Extended, SixDigitFormattingMatchesTheCLibrary) {
  Random r{9};
  Digest digest;
  Digest native_digest;
  int mismatches = 0;
  for (int i = 0; i < kCount / 3; ++i) {
    extended x;
    switch (r.between(0, 4)) {
      case 0: x = extended::from_encoding(anywhere(r)); break;
      case 1: x = extended::from_encoding(finite(r, static_cast<int>(r.between(16383 - 40, 16383 + 40)))); break;
      default: {
        // Six-digit ties: d.dddddd5 x 10^j as a whole number, d.ddddd + 0.5,
        // and their neighbours.
        const unsigned long long six = static_cast<unsigned long long>(r.between(100000, 999999));
        unsigned long long tie = six * 10 + 5;
        for (long j = r.between(0, 12); j > 0; --j) tie *= 10;
        x = r.chance(50) ? extended(tie) : extended(six) + 0.5;
        Encoding e = x.encoding();
        e.significand += static_cast<std::uint64_t>(r.between(-1, 1));
        if (e.significand >> 63 != 0) x = extended::from_encoding(e);
        if (r.chance(50)) x = -x;
        break;
      }
    }
    const std::string text = console::format_extended(x, console::ExponentDigits::two);
    digest.add(text);
    if constexpr (kHeld) {
      char printed[64];
      std::snprintf(printed, sizeof printed, "%.6Lg", static_cast<long double>(x));
      const std::string want = std::strcmp(printed, "-nan") == 0 ? "nan" : printed;
      native_digest.add(want);
      if (text != want && ++mismatches <= 5) ADD_FAILURE() << hex(x.encoding()) << ": " << text << ", C " << want;
    }
  }
  EXPECT_EQ(mismatches, 0);
  expect_digests(digest, native_digest, 0xa8e4b5ac00a9cdb0, kHeld);
}

#endif
