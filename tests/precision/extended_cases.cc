#include "extended_cases.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <sstream>

#include <gmp.h>

#include "console/extended_input.h"
#include "console/format.h"
#include "mpfr_judge.h"
#include "precision/extended.h"

namespace cases {

namespace {

using Encoding = extended::Encoding;

// Whether long double itself is the 80-bit format, to compare with.
constexpr bool kNative = std::numeric_limits<long double>::digits == 64 &&
                         std::numeric_limits<long double>::min_exponent == -16381 &&
                         std::numeric_limits<long double>::max_exponent == 16384;

// Whether long double holds every extended value exactly (x86-64 and aarch64),
// so that formatting can be compared with the C library's through it.
constexpr bool kHeld =
    std::numeric_limits<long double>::digits >= 64 &&
    std::numeric_limits<long double>::min_exponent - std::numeric_limits<long double>::digits <= -16381 - 64 &&
    std::numeric_limits<long double>::max_exponent >= 16384;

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

// The generator of case i of a kind.
Random random_for(Kind kind, std::uint64_t i) {
  Random seed{(static_cast<std::uint64_t>(kind) + 1) << 48 ^ i};
  return Random{seed.next()};
}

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

bool same(Encoding a, Encoding b) { return a.sign_exponent == b.sign_exponent && a.significand == b.significand; }

int biased_of(Encoding e) { return e.sign_exponent & 0x7fff; }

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

// Notes a difference, the first five of each tally in full (`what` says
// what differs; it is called only then).
template <typename What>
void differs(Tally& t, std::uint64_t& counter, What what) {
  if (t.off_judge + t.off_native < 5) t.failures += what() + "\n";
  ++counter;
}

Tally arithmetic(Kind kind, std::uint64_t first, std::uint64_t count, int tie_every) {
  const char op = kind == Kind::addition ? '+' : kind == Kind::subtraction ? '-' : kind == Kind::multiplication ? '*' : '/';
  Tally t;
  Digest digest;
  Digest native_digest;
  for (std::uint64_t i = first; i < first + count; ++i) {
    Random r = random_for(kind, i);
    Encoding a;
    Encoding b;
    operands(r, op, a, b);
    const extended x = extended::from_encoding(a);
    const extended y = extended::from_encoding(b);
    const extended z = op == '+' ? x + y : op == '-' ? x - y : op == '*' ? x * y : x / y;
    const Encoding got = z.encoding();
    digest.add(got);
    auto operation = [&] { return hex(a) + ' ' + op + ' ' + hex(b) + ": " + hex(got); };
    const Encoding want = judge::arithmetic(op, a, b);
    if (!same(got, want)) differs(t, t.off_judge, [&] { return operation() + ", MPFR " + hex(want); });
    if constexpr (kNative) {
      const long double p = native_of(a);
      const long double q = native_of(b);
      const Encoding native = encoding_of(op == '+' ? p + q : op == '-' ? p - q : op == '*' ? p * q : p / q);
      native_digest.add(native);
      if (!same(got, native)) differs(t, t.off_native, [&] { return operation() + ", x87 " + hex(native); });
    }
    if (biased_of(got) == 0 && got.significand != 0) ++t.subnormal;
    if (z.is_infinite() && biased_of(a) != 0x7fff && biased_of(b) != 0x7fff && b.significand != 0) ++t.overflow;
    if (i % static_cast<std::uint64_t>(tie_every) == 0) {
      ++t.tie_checks;
      t.ties += judge::exact_tie(op, a, b);
    }
  }
  t.cases = count;
  t.digest = digest.value;
  t.native_digest = native_digest.value;
  return t;
}

Tally comparisons(std::uint64_t first, std::uint64_t count) {
  Tally t;
  Digest digest;
  Digest native_digest;
  for (std::uint64_t i = first; i < first + count; ++i) {
    Random r = random_for(Kind::comparisons, i);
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
    const Encoding de = judge::from_double(d);
    const Encoding ne = judge::from_long(n);
    const unsigned ab = judge::comparisons(a, b);
    const unsigned ba = judge::comparisons(b, a);
    const unsigned ad = judge::comparisons(a, de);
    const unsigned da = judge::comparisons(de, a);
    const unsigned an = judge::comparisons(a, ne);
    const unsigned na = judge::comparisons(ne, a);
    const unsigned want = (ab & 1) | (ab & 2) | (ab & 4) | ((~ab >> 2) & 1) << 3 | (ba & 1) << 4 | (ba >> 1 & 1) << 5 |
                          (ad & 1) << 6 | (ad >> 2 & 1) << 7 | (da >> 1 & 1) << 8 | (na & 1) << 9 |
                          (an >> 2 & 1) << 10 | (an >> 1 & 1) << 11;
    auto operation = [&] { return hex(a) + " against " + hex(b) + ", " + std::to_string(d) + ", " + std::to_string(n); };
    if (got != want) differs(t, t.off_judge, [&] { return operation() + ": MPFR differs"; });
    if constexpr (kNative) {
      const long double p = native_of(a);
      const long double q = native_of(b);
      const unsigned native = (p < q) | (p <= q) << 1 | (p == q) << 2 | (p != q) << 3 | (p > q) << 4 | (p >= q) << 5 |
                              (p < d) << 6 | (p == d) << 7 | (d <= p) << 8 | (p > n) << 9 | (p == n) << 10 |
                              (n >= p) << 11;
      native_digest.add(std::uint64_t{native});
      if (got != native) differs(t, t.off_native, [&] { return operation() + ": x87 differs"; });
    }
  }
  t.cases = count;
  t.digest = digest.value;
  t.native_digest = native_digest.value;
  return t;
}

Tally conversions_in(std::uint64_t first, std::uint64_t count) {
  Tally t;
  Digest digest;
  Digest native_digest;
  for (std::uint64_t i = first; i < first + count; ++i) {
    Random r = random_for(Kind::conversions_in, i);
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
    const Encoding want[] = {judge::from_double(d), judge::from_double(f), judge::from_long(whole),
                             judge::from_long(small), judge::from_unsigned(big)};
    auto operation = [&](int k) {
      return "conversion " + std::to_string(k) + " of " + std::to_string(d) + ' ' + std::to_string(f) + ' ' +
             std::to_string(whole) + ' ' + std::to_string(small) + ' ' + std::to_string(big) + ": " + hex(got[k]);
    };
    for (int k = 0; k < 5; ++k) {
      if (!same(got[k], want[k])) differs(t, t.off_judge, [&] { return operation(k) + ", MPFR " + hex(want[k]); });
    }
    if constexpr (kNative) {
      const Encoding native[] = {encoding_of(d), encoding_of(f), encoding_of(whole), encoding_of(small),
                                 encoding_of(big)};
      for (int k = 0; k < 5; ++k) {
        native_digest.add(native[k]);
        if (!same(got[k], native[k])) differs(t, t.off_native, [&] { return operation(k) + ", x87 " + hex(native[k]); });
      }
    }
  }
  t.cases = count;
  t.digest = digest.value;
  t.native_digest = native_digest.value;
  return t;
}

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

Tally conversions_out(std::uint64_t first, std::uint64_t count) {
  Tally t;
  Digest digest;
  Digest native_digest;
  for (std::uint64_t i = first; i < first + count; ++i) {
    Random r = random_for(Kind::conversions_out, i);
    Encoding a;
    switch (r.between(0, 4)) {
      case 0: a = anywhere(r); break;
      case 1: a = near_rounding_point(r, static_cast<int>(r.between(16383 - 1100, 16383 + 1030)), 11); break;
      case 2: a = near_rounding_point(r, static_cast<int>(r.between(16383 - 160, 16383 + 135)), 40); break;
      case 3: a = finite(r, static_cast<int>(r.between(16383 - 3, 16383 + 62))); break;
      default: a = finite(r, static_cast<int>(r.between(16383 + 60, 16383 + 66))); break;
    }
    const extended x = extended::from_encoding(a);
    const float f = static_cast<float>(x);
    const double d = static_cast<double>(x);
    const long long n = static_cast<long long>(x);
    digest.add(float_bits(f));
    digest.add(double_bits(d));
    digest.add(static_cast<std::uint64_t>(n));
    auto operation = [&] { return hex(a) + ": " + std::to_string(f) + ' ' + std::to_string(d) + ' ' + std::to_string(n); };
    if (float_bits(f) != float_bits(judge::to_float(a)) || double_bits(d) != double_bits(judge::to_double(a)) ||
        n != judge::to_long(a)) {
      differs(t, t.off_judge, [&] { return operation() + ", MPFR differs"; });
    }
    if constexpr (kNative) {
      const long double p = native_of(a);
      // Whole parts only of values that fit: beyond, the language leaves it open.
      const bool fits = p > -9223372036854775808.0L && p < 9223372036854775808.0L;
      const long long m = fits ? static_cast<long long>(p) : 0;
      native_digest.add(float_bits(static_cast<float>(p)));
      native_digest.add(double_bits(static_cast<double>(p)));
      native_digest.add(static_cast<std::uint64_t>(m));
      if (float_bits(f) != float_bits(static_cast<float>(p)) ||
          double_bits(d) != double_bits(static_cast<double>(p)) || (fits && n != m)) {
        differs(t, t.off_native, [&] { return operation() + ", x87 differs"; });
      }
    }
  }
  t.cases = count;
  t.digest = digest.value;
  t.native_digest = native_digest.value;
  return t;
}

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
  std::string digits(mpz_sizeinbase(odd, 10) + 2, '\0');
  mpz_get_str(&digits[0], 10, odd);
  digits.resize(std::strlen(digits.c_str()));
  mpz_clear(odd);
  // Now and then with the point moved into the digits.
  if (r.chance(30) && digits.size() > 1) {
    const long at = r.between(1, static_cast<long>(digits.size()) - 1);
    digits.insert(static_cast<std::size_t>(at), ".");
    decimal_exponent += static_cast<long>(digits.size()) - 1 - at;
  }
  std::string text = (e.sign_exponent & 0x8000 ? "-" : "") + digits;
  if (decimal_exponent != 0) text += "e" + std::to_string(decimal_exponent);
  return text;
}

// A decimal number as the calculator is given one: mostly a few digits and
// a small exponent, sometimes many digits or an exponent near the ends of
// the range, with leading and trailing zeros.
std::string number_text(Random& r, bool heavy) {
  std::string text;
  if (r.chance(20)) text += r.chance(50) ? '-' : '+';
  const int lengths[] = {1, 2, 3, 5, 8, 12, 17, 19, 20, 21, 25, 40};
  const int length = heavy && r.chance(10) ? static_cast<int>(r.between(40, 300)) : lengths[r.between(0, 11)];
  if (r.chance(15)) text.append(static_cast<std::size_t>(r.between(1, 4)), '0');
  const int point = r.chance(60) ? static_cast<int>(r.between(0, length)) : -1;
  for (int i = 0; i <= length; ++i) {
    if (i == point) text += '.';
    if (i < length) text += static_cast<char>('0' + (r.chance(10) ? 0 : r.between(0, 9)));
  }
  if (r.chance(60)) {
    text += r.chance(50) ? 'e' : 'E';
    if (r.chance(60)) text += r.chance(50) ? '-' : '+';
    const int size = static_cast<int>(r.between(0, 9));
    const long exponent = size < 6 || !heavy ? r.between(0, 30) : size < 8 ? r.between(0, 400) : r.between(4890, 4990);
    text += std::to_string(exponent);
  }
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
    const int width = static_cast<int>(r.between(0, 5));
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

// Each case reads a decimal number by from_decimal, which MPFR and strtold
// read too. Every `heavy_every`-th case is one of the costly ones: a tie
// between neighbours written out in full, or a number of many digits or of
// an exponent near the ends of the range; and it also reads any text by the
// stream, as long double's extraction reads it.
Tally decimal_reads(std::uint64_t first, std::uint64_t count, int heavy_every) {
  Tally t;
  Digest digest;
  Digest native_digest;
  for (std::uint64_t i = first; i < first + count; ++i) {
    Random r = random_for(Kind::decimal_reads, i);
    const bool heavy = i % static_cast<std::uint64_t>(heavy_every) == 0;
    std::string text;
    if (heavy && r.chance(50)) {
      // Exact ties between neighbours, subnormal ones included, and numbers
      // just beside them; rarely from anywhere in the range, where they run
      // to thousands of digits.
      Encoding e = r.chance(2)    ? finite(r, static_cast<int>(r.between(0, 0x7ffe)))
                   : r.chance(5) ? finite(r, static_cast<int>(r.between(0, 2)))
                                 : finite(r, static_cast<int>(r.between(16383 - 300, 16383 + 300)));
      if (biased_of(e) == 0 && e.significand == 0) e.significand = 1;
      text = midpoint_text(r, e);
    } else {
      text = number_text(r, heavy);
    }
    const Encoding got = extended::from_decimal(text.c_str()).encoding();
    digest.add(got);
    const Encoding want = judge::from_decimal(text.c_str());
    if (!same(got, want)) {
      differs(t, t.off_judge, [&] { return '"' + text.substr(0, 200) + "\": " + hex(got) + ", MPFR " + hex(want); });
    }
    if constexpr (kNative) {
      const Encoding native = encoding_of(std::strtold(text.c_str(), nullptr));
      native_digest.add(native);
      if (!same(got, native)) {
        differs(t, t.off_native, [&] { return '"' + text.substr(0, 200) + "\": " + hex(got) + ", strtold " + hex(native); });
      }
    }
    if (biased_of(got) == 0 && got.significand != 0) ++t.subnormal;
    if (biased_of(got) == 0x7fff) ++t.overflow;
    if (!heavy) continue;
    ++t.tie_checks;
    const std::string any = r.chance(50) ? random_text(r) : text;
    extended value = 12345;
    const std::string outcome = read_outcome(any, value);
    digest.add(value.encoding());
    digest.add(outcome);
    if constexpr (kNative) {
      long double native = 12345;
      const std::string native_outcome = read_outcome(any, native);
      native_digest.add(encoding_of(native));
      native_digest.add(native_outcome);
      if (!same(value.encoding(), encoding_of(native)) || outcome != native_outcome) {
        differs(t, t.off_native, [&] {
          return "stream \"" + any.substr(0, 200) + "\": " + hex(value.encoding()) + ' ' + outcome + ", x87 " +
                 hex(encoding_of(native)) + ' ' + native_outcome;
        });
      }
    }
  }
  t.cases = count;
  t.digest = digest.value;
  t.native_digest = native_digest.value;
  return t;
}

// Each case writes a value's first 1 to 17 digits, as MPFR writes them; every
// `heavy_every`-th case is one of the costly ones, a value from anywhere in
// the range, and also formats its value in six digits, as the C library's
// "%.6Lg" does.
Tally decimal_digits(std::uint64_t first, std::uint64_t count, int heavy_every) {
  Tally t;
  Digest digest;
  Digest native_digest;
  for (std::uint64_t i = first; i < first + count; ++i) {
    Random r = random_for(Kind::decimal_digits, i);
    const bool heavy = i % static_cast<std::uint64_t>(heavy_every) == 0;
    extended x;
    switch (heavy ? r.between(0, 4) : r.between(1, 4)) {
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
    const int count_of_digits = static_cast<int>(r.between(1, 17));
    if (!x.is_nan() && !x.is_infinite() && !x.is_zero()) {
      char digits[24];
      const long exponent = x.decimal_digits(digits, count_of_digits);
      digest.add(std::string(digits) + 'e' + std::to_string(exponent));
      long want_exponent = 0;
      const std::string want = judge::digits(x.encoding(), count_of_digits, want_exponent);
      if (want != digits || want_exponent != exponent) {
        differs(t, t.off_judge, [&] {
          return hex(x.encoding()) + " to " + std::to_string(count_of_digits) + " digits: " + digits + 'e' +
                 std::to_string(exponent) + ", MPFR " + want + 'e' + std::to_string(want_exponent);
        });
      }
    }
    if (!heavy) continue;
    ++t.tie_checks;
    const std::string text = console::format_extended(x, console::ExponentDigits::two);
    digest.add(text);
    if constexpr (kHeld) {
      char printed[64];
      std::snprintf(printed, sizeof printed, "%.6Lg", static_cast<long double>(x));
      const std::string want = std::strcmp(printed, "-nan") == 0 ? "nan" : printed;
      native_digest.add(want);
      if (text != want) differs(t, t.off_native, [&] { return hex(x.encoding()) + ": " + text + ", C " + want; });
    }
  }
  t.cases = count;
  t.digest = digest.value;
  t.native_digest = native_digest.value;
  return t;
}

}  // namespace

bool native() { return kNative; }

Tally check(Kind kind, std::uint64_t first, std::uint64_t count, int tie_every) {
  switch (kind) {
    case Kind::addition:
    case Kind::subtraction:
    case Kind::multiplication:
    case Kind::division: return arithmetic(kind, first, count, tie_every);
    case Kind::comparisons: return comparisons(first, count);
    case Kind::conversions_in: return conversions_in(first, count);
    case Kind::conversions_out: return conversions_out(first, count);
    case Kind::decimal_reads: return decimal_reads(first, count, tie_every);
    case Kind::decimal_digits: return decimal_digits(first, count, tie_every);
  }
  return Tally{};
}

}  // namespace cases
