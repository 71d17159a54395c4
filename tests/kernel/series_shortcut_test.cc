// The shortcuts of the exponential and the logarithm against their plain
// steps: the loops that carry their powers from pass to pass must give the
// bits of the series written out term by term; the double sum must give the
// extended sum's bits whenever it is taken, at and around the midpoints where
// the extended step's double rounding differs from a single one too; and with
// the portable type the quotient and the logarithm's term in positive normal
// steps must give the plain steps' bits whenever they are taken (random
// operands of every exponent, and sums built to land on the double's ties,
// carries and range ends), and must not be taken where the plain step's
// special cases decide.
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "bits.h"
#include "random.h"
#include "kernel/numeric.h"
#include "kernel/power_step.h"
#include "kernel/series_step.h"
#include "precision/extended.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The exponential as the series is defined: every power by higher_power,
// every factorial by factorial(), every term and sum by the plain steps.
double plain_exponential(double x) {
  double sum = 0;
  for (int i = 0; i <= 10; ++i) sum = extended_exp_term(sum, higher_power(x, i), factorial(i));
  return sum;
}

// The logarithm as the series is defined: every power by higher_power, every
// term and sum by the plain extended step.
double plain_logarithm(double x) {
  const double u = static_cast<double>(static_cast<extended>(x) - extended(1));
  const double v = static_cast<double>(static_cast<extended>(x) + extended(1));
  double sum = 0;
  for (double b = 1; b <= 101; b += 2) sum = extended_log_term(sum, higher_power(u, b), higher_power(v, b), b);
  return static_cast<double>(static_cast<extended>(sum) + static_cast<extended>(sum));
}

}  // namespace

TEST(LogarithmLoop, SameAsTheSeriesPassByPass) {
  const double min = std::numeric_limits<double>::min();
  const double xs[] = {1,        2,     0.5,          10,    1e-300, 0.999,  1.0000001, 0.9999999, 1 + 1e-12, 1126,
                       1126.3,   1127,  1128.27,      1128.5, 1e300, 0,      -0.0,      -0.5,      -1,        -3,
                       -1e-300,  min,   4.9e-324,     kInf,  -kInf,  std::nan(""), 3,   7.77,      1000,      0.01};
  for (double x : xs) EXPECT_EQ(bits_of(logarithm(x)), bits_of(plain_logarithm(x))) << x;
  // The workload's range and beyond it on both sides.
  Random random{0x6a09e667f3bcc908ULL};
  for (int i = 0; i < 2000; ++i) {
    const double x = std::ldexp(1 + static_cast<double>(random.next() >> 12) / 4503599627370496.0,
                                static_cast<int>(random.next() % 30) - 12) *
                     (i % 8 == 0 ? -1 : 1);
    ASSERT_EQ(bits_of(logarithm(x)), bits_of(plain_logarithm(x))) << x;
  }
}

TEST(ExponentialLoop, SameAsTheSeriesTermByTerm) {
  const double xs[] = {0,    -0.0,  1,     -1,    2,      5,      0.5,      -0.5,     10,   -10,
                       1e-300, -1e-300, 4.9e-324, 700, -700, 1e30,   -1e30,    1e200,    -1e200, 1e300,
                       -1e300, kInf,  -kInf, std::nan(""), 3.3, -7.25, 0.1, 123.456, -99.99, 1e-5};
  for (double x : xs) EXPECT_EQ(bits_of(exponential(x)), bits_of(plain_exponential(x))) << x;
  Random random{0x3c6ef372fe94f82bULL};
  for (int i = 0; i < 20000; ++i) {
    const double x = std::ldexp(1 + static_cast<double>(random.next() >> 12) / 4503599627370496.0,
                                static_cast<int>(random.next() % 40) - 20) *
                     (random.next() & 1 ? -1 : 1);
    ASSERT_EQ(bits_of(exponential(x)), bits_of(plain_exponential(x))) << x;
  }
}

namespace {

// Checks quick_sum on one pair; true when it took the pair.
bool check_sum(double a, double b) {
  double next = 0;
  if (!quick_sum(a, b, next)) return false;
  EXPECT_EQ(bits_of(next), bits_of(extended_sum(a, b))) << std::hexfloat << a << " + " << b;
  return true;
}

}  // namespace

TEST(QuickSum, RandomSumsAndSumsAtTheMidpoints) {
  Random random{0xa54ff53a5f1d36f1ULL};
  int taken = 0;
  for (int i = 0; i < 2000000; ++i) {
    const double a = double_from_bits(random.next());
    // Mostly addends within 70 binades of a, where the sum keeps bits of both.
    double b = double_from_bits(random.next());
    if (i % 4 != 0 && std::isfinite(a) && a != 0 && std::isfinite(b) && b != 0) {
      b = std::ldexp(b, std::ilogb(a) - std::ilogb(b) - static_cast<int>(random.next() % 70));
    }
    taken += check_sum(a, b);
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GT(taken, 1000000);
  // a from 1 to 2 (then scaled) and b near half its last place, above and
  // below: sums at a midpoint, and within a 64-bit spacing of one either side,
  // where the double rounding goes the other way.
  int differs = 0;
  for (int i = 0; i < 200000; ++i) {
    const double a = 1 + static_cast<double>(random.next() >> 12) / 4503599627370496.0;
    const int k = 53 + static_cast<int>(random.next() % 16);  // b's bits below half a last place
    const double offset = std::ldexp(static_cast<double>(static_cast<std::int64_t>(random.next() % 64) - 32), -k - 11);
    const double b = std::ldexp(1.0, -53) + offset;
    const int shift = static_cast<int>(random.next() % 1800) - 900;
    for (double sign : {1.0, -1.0}) {
      const double x = std::ldexp(a, shift);
      const double y = std::ldexp(sign * b, shift);
      differs += extended_sum(x, y) != x + y;
      check_sum(x, y);
      check_sum(-x, -y);
    }
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GT(differs, 1000);
  // Below a power of two, where the midpoint under it is half as far away.
  for (int j = -40; j <= 40; ++j) {
    for (int shift : {-1000, -960, -1, 0, 1, 1000}) {
      const double x = std::ldexp(1.0, shift);
      const double y = std::ldexp(-std::ldexp(1.0, -54) + std::ldexp(static_cast<double>(j), -66), shift);
      check_sum(x, y);
      check_sum(y, x);
    }
  }
  // The ends of the range.
  const double max = std::numeric_limits<double>::max();
  const double min = std::numeric_limits<double>::min();
  const double ends[][2] = {{max, max},          {max, std::ldexp(1.0, 970)}, {max, std::ldexp(1.0, 969)},
                            {max, -max},         {min, -4.9e-324},           {min, 4.9e-324},
                            {std::ldexp(1.0, -968), std::ldexp(1.0, -1022)}, {kInf, -kInf},
                            {kInf, 1},           {std::nan(""), 1},          {0.0, -0.0}};
  for (const auto& e : ends) {
    check_sum(e[0], e[1]);
    check_sum(-e[0], -e[1]);
  }
}

#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED

namespace {

// Checks quick_log_term on one term; true when it took the term.
bool check_term(double sum, double p, double q, double b) {
  double next = 0;
  if (!quick_log_term(sum, p, q, b, next)) return false;
  EXPECT_EQ(bits_of(next), bits_of(extended_log_term(sum, p, q, b)))
      << std::hexfloat << sum << " + " << p << " / (" << b << " x " << q << ")";
  return true;
}

// A double of any exponent, subnormals included, often with few bits set.
double random_double(Random& random) {
  std::uint64_t bits = random.next();
  if (random.next() % 4 == 0) bits &= ~std::uint64_t{0} << (random.next() % 53);
  return double_from_bits(bits);
}

// x scaled to within 2^20 of 1, where it is finite and not zero.
double near_one(double x, Random& random) {
  if (!std::isfinite(x) || x == 0) return x;
  return std::ldexp(x, -std::ilogb(x) + static_cast<int>(random.next() % 40) - 20);
}

}  // namespace

TEST(QuickQuotient, RandomOperandsOfEveryExponent) {
  Random random{0x510e527fade682d1ULL};
  int taken = 0;
  for (int i = 0; i < 1000000; ++i) {
    const double p = random_double(random);
    double f = random_double(random);
    if (i % 2 == 0) f = static_cast<double>(random.next() % 4000000);  // whole, as the factorials
    double t = 0;
    if (!quick_quotient(p, f, t)) continue;
    ++taken;
    ASSERT_EQ(bits_of(t), bits_of(static_cast<double>(static_cast<extended>(p) / static_cast<extended>(f))))
        << std::hexfloat << p << " / " << f;
  }
  EXPECT_GT(taken, 500000);
}

TEST(QuickLogTerm, RandomOperandsOfEveryExponent) {
  Random random{0xbb67ae8584caa73bULL};
  int taken = 0;
  for (int i = 0; i < 2000000; ++i) {
    double p = random_double(random);
    double q = random_double(random);
    double sum = random_double(random);
    double b = 2 * static_cast<double>(random.next() % 64) + 1;
    // Mostly operands of the logarithm's sizes, whose terms stay near the sum.
    if (i % 4 != 0) {
      p = near_one(p, random);
      q = near_one(q, random);
      sum = near_one(sum, random);
    }
    if (i % 16 == 0) b = random_double(random);
    if (i % 2 == 0 && std::signbit(sum) != ((std::signbit(p) != std::signbit(q)) != std::signbit(b))) sum = -sum;
    if (i % 64 == 0) sum = i % 128 == 0 ? 0.0 : -0.0;
    taken += check_term(sum, p, q, b);
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GT(taken, 700000);
}

TEST(QuickLogTerm, TiesCarriesAndTheEnds) {
  const double max = std::numeric_limits<double>::max();
  const double min = std::numeric_limits<double>::min();
  const double ulp1 = std::ldexp(1.0, -52);
  // With q = b = 1 the term is p itself: sums of two doubles that land on the
  // double's ties (the extended sum exact) or just beside them.
  struct Case {
    double sum, p;
  } cases[] = {
      {1, ulp1 / 2},  {1, 3 * ulp1 / 2}, {1, ulp1 / 2 + std::ldexp(1.0, -70)}, {1, ulp1 / 2 - std::ldexp(1.0, -70)},
      {1, ulp1 / 2 + std::ldexp(1.0, -120)}, {1 + ulp1, ulp1 / 2}, {2 - ulp1, ulp1 / 2}, {2 - ulp1, ulp1},
      {2 - ulp1, ulp1 / 4}, {1, std::ldexp(1.0, -64)}, {1, std::ldexp(1.0, -65)}, {1, std::ldexp(1.0, -66)},
      {1, std::ldexp(1.0, -200)}, {1, 1}, {1, 1 - ulp1 / 2}, {max, max}, {max, std::ldexp(1.0, 970)},
      {max, std::ldexp(1.0, 969)}, {max, std::ldexp(1.0, 969) + std::ldexp(1.0, 940)}, {min, min}, {min, 4.9e-324},
      {min, -min}, {4.9e-324, 4.9e-324}, {std::ldexp(min, 1), -4.9e-324}, {0.0, 4.9e-324}, {-0.0, -min},
      {1, 0.0}, {1, -0.0}, {0.0, 0.0}, {-0.0, 0.0}, {min, 0.0}, {kInf, 1}, {1, kInf}, {std::nan(""), 1},
      {1, std::nan("")}, {1, -1}, {-1, -ulp1 / 2},
  };
  for (const Case& c : cases) {
    for (double sign : {1.0, -1.0}) {
      check_term(sign * c.sum, sign * c.p, 1, 1);
      check_term(sign * c.sum, -sign * c.p, -1, 1);
      // The same sums as quotients: p x 3 over 3 x 1 (exact where p x 3 is).
      check_term(sign * c.sum, sign * c.p * 3, 1, 3);
    }
  }
  // The plain step's special cases are not taken.
  const double declined[][4] = {
      {1, 1, 0.0, 1}, {1, 1, kInf, 1}, {1, 1, std::nan(""), 1}, {1, 1, 1, 0.0}, {1, 1, 1, kInf}, {1, 1, 1, std::nan("")},
      {-1, 1, 1, 1},  {kInf, 1, 1, 1}, {std::nan(""), 1, 1, 1}, {0.0, 0.0, 1, 1}, {1, kInf, 1, 1}, {min, -max, max, 1},
      {1, max, 4.9e-324, 1},
  };
  for (const auto& d : declined) {
    double next = 0;
    EXPECT_FALSE(quick_log_term(d[0], d[1], d[2], d[3], next)) << d[0] << " " << d[1] << " " << d[2] << " " << d[3];
  }
}

#endif
