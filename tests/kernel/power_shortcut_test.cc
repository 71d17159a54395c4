// higher_power's shortcuts against its plain passes: the fused double
// product must give the x87 step's bits whenever it is taken (on random
// operands of every exponent, and on products built to lie at and around the
// midpoints where the step's double rounding differs from a single one), and
// the loop that looks for settling only every few hundred passes must end
// where the pass-by-pass loop ends.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "bits.h"
#include "random.h"
#include "precision/extended.h"
#include "kernel/numeric.h"
#include "kernel/power_step.h"

namespace {

constexpr std::int64_t kLongestRun = 100001;
constexpr int kRandomRuns = 3000;

// Checks fused_times on one pair; true when it took the pair.
bool check_fused(double r, double base) {
  double p = 0;
  if (!fused_times(r, base, p)) return false;
  EXPECT_EQ(bits_of(p), bits_of(extended_times(r, base))) << std::hexfloat << r << " x " << base;
  return true;
}

// The inverse of an odd a modulo 2^64.
std::uint64_t inverse(std::uint64_t a) {
  std::uint64_t x = a;  // right to 3 bits; each step doubles them
  for (int i = 0; i < 5; ++i) x *= 2 - a * x;
  return x;
}

// The pass-by-pass loops, as the passes are defined.
double plain_times(double r, double base, std::int64_t passes) {
  for (std::int64_t i = 0; i < passes; ++i) r = extended_times(r, base);
  return r;
}

double plain_over(double r, double base, std::int64_t passes) {
  for (std::int64_t i = 0; i < passes; ++i) {
    r = static_cast<double>(static_cast<extended>(r) / static_cast<extended>(base));
  }
  return r;
}

}  // namespace

TEST(HigherPowerFusedProduct, RandomOperandsOfEveryExponent) {
  if (!fused_product_available()) GTEST_SKIP() << "no fused multiply-add on this processor";
  Random random{0x510e527fade682d1ULL};
  int taken = 0;
  for (int i = 0; i < 3000000; ++i) {
    const double r = double_from_bits(random.next());
    // Half the bases near 1, as repeated powers of ordinary numbers have them.
    double base = double_from_bits(random.next());
    if (i % 2 == 0) base = double_from_bits((bits_of(base) & 0x800fffffffffffffULL) | (0x3feULL + (i & 2) / 2) << 52);
    taken += check_fused(r, base);
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GT(taken, 1000000);
}

TEST(HigherPowerFusedProduct, ProductsAtAndAroundTheMidpoints) {
  if (!fused_product_available()) GTEST_SKIP() << "no fused multiply-add on this processor";
  // Significands a, b (2^52 to 2^53) whose 106-bit product lies at distance
  // d from a 53-bit midpoint, in units of the product's last bit: the 64-bit
  // spacing there is 2^42 units, so |d| <= 2^41 rounds to the midpoint first.
  Random random{0x9b05688c2b3e6c1fULL};
  const std::int64_t distances[] = {1,           2,           3,           (1LL << 40) - 1, 1LL << 40,
                                    (1LL << 41) - 1, 1LL << 41, (1LL << 41) + 1, (1LL << 41) + 2, 1LL << 42,
                                    (1LL << 51) - 1};
  int differs = 0;
  int checked = 0;
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t a = (random.next() >> 11) | 1 | (1ULL << 52);
    std::int64_t d = distances[i % (sizeof distances / sizeof distances[0])];
    if (i % 3 == 0) d = static_cast<std::int64_t>(random.next() % (1ULL << 43)) - (1LL << 42);
    if (random.next() & 1) d = -d;
    // Products of 106 bits have their midpoints at 2^52 modulo 2^53; those
    // of 105 bits at 2^51 modulo 2^52, which -2^51 modulo 2^53 also is.
    const bool lower_binade = i % 7 == 0;
    const std::uint64_t target = lower_binade ? static_cast<std::uint64_t>(-(1LL << 51) + d)
                                              : static_cast<std::uint64_t>((1LL << 52) + d);
    const std::uint64_t b = (target * inverse(a)) & ((1ULL << 53) - 1);  // a x b = target mod 2^53
    if (b < (1ULL << 52)) continue;
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    const bool top = (product >> 105) != 0;
    if (top == lower_binade) continue;  // the product must have the width the midpoint was meant for
    const int shift = static_cast<int>(random.next() % 200) - 100;
    const double r = std::ldexp(static_cast<double>(a), -52 + shift);
    const double base = std::ldexp(static_cast<double>(b), -52 - shift / 2);
    differs += extended_times(r, base) != r * base;
    ++checked;
    check_fused(r, base);
    check_fused(-r, base);
    if (::testing::Test::HasFailure()) return;
  }
  // The cases where a single rounding would be wrong are really met.
  EXPECT_GT(differs, 1000);
  EXPECT_GT(checked, 50000);
  // Just below a power of two, where the midpoint is half as far: (1 + 2^-27
  // + k 2^-52)(1 - 2^-27 - j 2^-53) lies at or near 1 - 2^-54.
  int below_power = 0;
  for (int k = 0; k < 4; ++k) {
    for (int j = 0; j < 8; ++j) {
      for (int shift : {-900, -1, 0, 1, 37, 900}) {
        const double r = std::ldexp(1 + std::ldexp(1.0, -27) + std::ldexp(k, -52), shift);
        const double base = 1 - std::ldexp(1.0, -27) - std::ldexp(j, -53);
        below_power += extended_times(r, base) != r * base;
        check_fused(r, base);
        check_fused(base, -r);
      }
    }
  }
  EXPECT_GT(below_power, 0);
}

TEST(HigherPowerFusedProduct, EndsOfTheRange) {
  if (!fused_product_available()) GTEST_SKIP() << "no fused multiply-add on this processor";
  const double max = std::numeric_limits<double>::max();
  const double min = std::numeric_limits<double>::min();
  const double cases[][2] = {
      {max, 1.0000000000000002}, {max, 0.9999999999999999}, {1.3407807929942596e154, 1.3407807929942596e154},
      {std::ldexp(1.5, 1023), 1.3333333333333333}, {std::ldexp(1.9999999999999998, 1023), 1.0000000000000002},
      {min, 0.7}, {min, 1.3}, {std::ldexp(1.1, -969), 0.75}, {std::ldexp(1.1, -969), 1.25}, {4.9e-324, 3e300},
      {std::ldexp(1.0, -600), std::ldexp(1.7, -420)}, {1e-300, 1e-300}, {0.0, 5.0}, {-0.0, 5.0},
      {std::numeric_limits<double>::infinity(), 0.5}, {std::nan(""), 2.0},
  };
  for (const auto& c : cases) {
    check_fused(c[0], c[1]);
    check_fused(c[1], c[0]);
    check_fused(-c[0], c[1]);
  }
}

TEST(HigherPowerLoop, SettlesWhereThePassByPassLoopSettles) {
  const double inf = std::numeric_limits<double>::infinity();
  const double bases[] = {1.0000001, 0.9999999, 1.5, 0.5, 2, -2, -1, 1, 0, -0.0, 10, 0.1, -1.0000001,
                          1e-200,    -1e-200,   1e200, 4.9e-324, inf, -inf, std::nan(""), 1.0000000000000002,
                          0.9999999999999999, -0.9999999999999999};
  const std::int64_t counts[] = {0, 1, 2, 3, 509, 510, 511, 512, 513, 514, 515, 1023, 1024, 1025, 1026, 1027,
                                 1536, 1538, 1539, 2049, 4000, 5001, 100000, 100001};
  for (double base : bases) {
    for (std::int64_t n : counts) {
      if (n > kLongestRun) continue;
      EXPECT_EQ(bits_of(repeat_times(1, base, n)), bits_of(plain_times(1, base, n))) << base << " ^ " << n;
      const double exponent = static_cast<double>(n);
      EXPECT_EQ(bits_of(higher_power(base, exponent)), bits_of(n == 0 ? 1 : plain_times(1, base, n)))
          << base << " ^ " << n;
      EXPECT_EQ(bits_of(higher_power(base, -exponent)), bits_of(n == 0 ? 1 : plain_over(1, base, n)))
          << base << " ^ -" << n;
    }
  }
  // Random bases and pass counts.
  Random random{0x1f83d9abfb41bd6bULL};
  for (int i = 0; i < kRandomRuns; ++i) {
    const double base = std::ldexp(1 + static_cast<double>(random.next() >> 12) / 4503599627370496.0,
                                   static_cast<int>(random.next() % 9) - 4) *
                        (random.next() & 1 ? -1 : 1);
    const std::int64_t n = static_cast<std::int64_t>(random.next() % 3000);
    ASSERT_EQ(bits_of(repeat_times(1, base, n)), bits_of(plain_times(1, base, n))) << base << " ^ " << n;
    ASSERT_EQ(bits_of(higher_power(base, -static_cast<double>(n))), bits_of(n == 0 ? 1 : plain_over(1, base, n)))
        << base << " ^ -" << n;
  }
}
