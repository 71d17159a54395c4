// inverse_sin ends its loop once a term leaves the sum unchanged, for
// arguments from -1 to 1. It must give the very bits of the literal 9999
// passes: here on a million arguments spread over [-1, 1], more of them near
// the ends where the series converges slowly, on edge values, and beyond 1.
// (Sixteen thousand with the portable extended type, whose steps are slower.)
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "random.h"
#include "precision/extended.h"
#include "kernel/numeric.h"
#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED
#include "kernel/arcsine_passes.h"
#endif

namespace {

#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED
constexpr int kPerShard = 1000;
constexpr int kLemmaCases = 100000;
bool negative(extended v) { return v.is_negative(); }
#else
constexpr int kPerShard = 62500;
constexpr int kLemmaCases = 300000;
bool negative(extended v) { return std::signbit(v); }
#endif

// The same value, signs of zero included; any NaN is like any other.
bool same_value(extended a, extended b) {
  if (a != a || b != b) return a != a && b != b;
  return a == b && negative(a) == negative(b);
}

// The series exactly as it is defined: 9999 passes, no early end.
extended literal_inverse_sin(extended x) {
  const extended pi = 3.141592653589793;
  extended sum = 0;
  extended term = x;
  for (int i = 1; i <= 9999; ++i) {
    sum = sum + term;
    extended odd = 2 * i - 1;
    term = term * ((((x * x) * odd) * odd) / (static_cast<extended>(2 * i) * (2 * i + 1)));
  }
  return (sum * 180) / pi;
}

void expect_literal(long double argument) {
  const extended x = argument;
  const extended expected = literal_inverse_sin(x);
  const extended got = inverse_sin(x);
  ASSERT_TRUE(same_value(got, expected)) << std::hexfloat << argument << ": " << static_cast<long double>(got)
                                         << " vs " << static_cast<long double>(expected);
}

// A value in [0, 1) with 64 random bits.
long double unit(Random& random) { return std::ldexp(static_cast<long double>(random.next()), -64); }

// Arguments for one shard: uniform in [-1, 1], and as many with 1 - |x|
// spread over many binades, where the loop runs longest before it stops.
void check_shard(std::uint64_t seed, int count) {
  Random random{seed};
  for (int i = 0; i < count; ++i) {
    long double x = unit(random);
    if (i % 2 == 1) x = 1 - std::ldexp(unit(random), -static_cast<int>(random.next() % 40));
    if (random.next() & 1) x = -x;
    expect_literal(x);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace

TEST(InverseSinEarlyStop, EdgeValues) {
  const long double values[] = {
      0.0L, -0.0L, 1.0L, 1 - std::ldexp(1.0L, -64), 1 - std::ldexp(1.0L, -63), 1 - std::ldexp(3.0L, -64), 0.5L,
      0.1L, 0.9L, 0.99L, 0.999L, 0.9999L, 0.99999L, 0.999999L, 0.8660254037844386L, 0.7071067811865476L,
      std::ldexp(1.0L, -32), std::ldexp(1.0L, -8000), std::numeric_limits<long double>::min(),
      // Beyond 1 every pass is made (the terms grow).
      1 + std::ldexp(1.0L, -63), 1.0001L, 1.01L, 1.5L, 2.0L,
      // Where a square, term or sum leaves the normal range: the steps of the
      // plain loop from there on.
      std::ldexp(1.0L, -16440), std::ldexp(1.0L, -5000), std::ldexp(1.0L, 4000), std::ldexp(1.0L, 9000), 1e30L,
      std::numeric_limits<long double>::max(),
  };
  for (long double v : values) {
    expect_literal(v);
    expect_literal(-v);
  }
  const extended nan = std::numeric_limits<double>::quiet_NaN();
  const extended result = inverse_sin(nan);
  EXPECT_TRUE(result != result);
}

// The rounding fact the early stop rests on, near ties: once s + t rounds to
// s, so does s + t' for every t' from 0 to t, of either sign.
TEST(InverseSinEarlyStop, ASmallerTermOfTheSameSignLeavesTheSumAlone) {
  Random random{0x6a09e667f3bcc909ULL};
  int unchanged = 0;
  for (int i = 0; i < kLemmaCases; ++i) {
    const int binade = static_cast<int>(random.next() % 200) - 100;
    const extended s = std::ldexp(1 + unit(random), binade);
    const extended tie = std::ldexp(1.0L, binade - 64);  // half a last place of s
    // t at the tie, just below it, and at random below it.
    const extended t = i % 3 == 0   ? tie
                       : i % 3 == 1 ? tie * static_cast<extended>(1 - std::ldexp(1.0L, -20))
                                    : tie * static_cast<extended>(unit(random));
    for (int sign : {1, -1}) {
      const extended sum = s * sign;
      const extended term = t * sign;
      if (sum + term != sum) continue;
      ++unchanged;
      const extended smaller = term * static_cast<extended>(unit(random));
      ASSERT_TRUE(sum + smaller == sum) << std::hexfloat << static_cast<long double>(sum) << " "
                                        << static_cast<long double>(term);
    }
  }
  EXPECT_GT(unchanged, kLemmaCases * 4 / 3);
}

// A million arguments in sixteen shards, so that they run side by side.
class InverseSinShard : public ::testing::TestWithParam<int> {};

TEST_P(InverseSinShard, AgreesWithTheLiteralLoop) {
  check_shard(0x243f6a8885a308d3ULL + 0x9e3779b97f4a7c15ULL * static_cast<std::uint64_t>(GetParam()), kPerShard);
}

INSTANTIATE_TEST_SUITE_P(InverseSinEarlyStop, InverseSinShard, ::testing::Range(0, 16));

#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED
// The loop in steps of positive values gives up only where a value would leave
// the normal range: from 2^-3000 to 1.5 none does, so it must serve them all
// (a give-up is exact too, through the type's own steps, but far slower).
TEST(InverseSinEarlyStop, PositiveStepsServeEveryArgumentInsideTheRange) {
  Random random{0xb7e151628aed2a6bULL};
  for (int i = 0; i < 4000; ++i) {
    long double x = i % 4 == 0   ? std::ldexp(1 + unit(random), -static_cast<int>(random.next() % 3000))
                    : i % 4 == 1 ? unit(random)
                    : i % 4 == 2 ? 1 - std::ldexp(unit(random), -static_cast<int>(random.next() % 40))
                                 : 1 + unit(random) / 2;
    if (x == 0) x = 0.5L;
    extended sum;
    ASSERT_TRUE(arcsine_passes(x, x <= 1, sum)) << std::hexfloat << x;
  }
}
#endif
