// The positive normal steps of the arcsine's and square root's loops with the
// portable type (the quotient by a reciprocal too) must round as the type's
// own + x / on every pair of positive normal values whose result stays
// normal, ties and carries included, and must report the results that leave
// the normal range.
#include <cstdint>

#include <gtest/gtest.h>

#include "random.h"
#include "precision/extended.h"
#include "precision/positive.h"

#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED

namespace {

// A positive normal value: a significand with its leading bit, often with few
// bits set (so that sums and products land on ties and carry), and a biased
// exponent near `centre`.
extended random_value(Random& random, int centre, int spread) {
  std::uint64_t significand = random.next() | std::uint64_t{1} << 63;
  const std::uint64_t shape = random.next() % 4;
  if (shape == 1) significand &= ~std::uint64_t{0} << (random.next() % 64);
  if (shape == 2) significand = ~std::uint64_t{0} << (random.next() % 64);
  const int biased = centre + static_cast<int>(random.next() % (2 * spread + 1)) - spread;
  return extended::from_encoding({static_cast<std::uint16_t>(biased), significand});
}

bool same(extended a, extended b) {
  return a.encoding().sign_exponent == b.encoding().sign_exponent &&
         a.encoding().significand == b.encoding().significand;
}

}  // namespace

TEST(PositiveSteps, RoundAsTheTypeWhileNormal) {
  Random random{0x9e3779b97f4a7c15ULL};
  for (int i = 0; i < 2000000; ++i) {
    // Exponents near each other for sums, and across the range's ends.
    const int centre = i % 3 == 0 ? 16383 : i % 3 == 1 ? 70 : 0x7ffe - 70;
    const extended a = random_value(random, centre, 68);
    const extended b = random_value(random, centre, 68);
    struct Case {
      positive::Value got;
      bool out;
      extended expected;
    };
    bool out_sum = false;
    bool out_product = false;
    bool out_quotient = false;
    bool out_with_reciprocal = false;
    bool out_by = false;
    const positive::Value divisor = positive::of(b);
    const Case cases[] = {
        {positive::add(positive::of(a), positive::of(b), out_sum), out_sum, a + b},
        {positive::multiply(positive::of(a), positive::of(b), out_product), out_product, a * b},
        {positive::divide(positive::of(a), divisor, out_quotient), out_quotient, a / b},
        {positive::divide_with_reciprocal(positive::of(a), divisor, positive::reciprocal(divisor), out_with_reciprocal),
         out_with_reciprocal, a / b},
        {positive::divide_by(positive::of(a), divisor, positive::reciprocal(divisor), out_by), out_by, a / b},
    };
    for (const Case& c : cases) {
      const int biased = c.expected.encoding().sign_exponent & 0x7fff;
      if (!c.out) {
        ASSERT_TRUE(same(positive::to_extended(c.got), c.expected)) << i;
      } else {
        // Reported only near the ends, where the type takes its other route.
        ASSERT_TRUE(biased <= 1 || biased >= 0x7ffe) << i;
      }
      // A result outside the normal range is always reported.
      if (biased == 0 || biased == 0x7fff) {
        ASSERT_TRUE(c.out) << i;
      }
    }
  }
}

TEST(PositiveSteps, NarrowToDoubleAsTheType) {
  Random random{0x13198a2e03707344ULL};
  for (int i = 0; i < 1000000; ++i) {
    // Across the double's range, its ends and beyond them on both sides.
    const int centre = i % 3 == 0 ? 16383 : i % 3 == 1 ? 16383 - 1022 : 16383 + 1023;
    const extended a = random_value(random, centre, i % 3 == 0 ? 1100 : 60);
    const double got = positive::to_double(positive::of(a));
    const double expected = static_cast<double>(a);
    ASSERT_EQ(__builtin_bit_cast(std::uint64_t, got), __builtin_bit_cast(std::uint64_t, expected)) << i;
  }
}

TEST(PositiveSteps, NumbersCompareAsTheType) {
  Random random{0x243f6a8885a308d3ULL};
  for (int i = 0; i < 200000; ++i) {
    const extended a = random_value(random, 16383, 2);
    const extended b = i % 4 == 0 ? a : random_value(random, 16383, 2);
    const positive::Number x = a;
    const positive::Number y = b;
    ASSERT_EQ(x < y, a < b);
    ASSERT_EQ(x <= y, a <= b);
    ASSERT_EQ(x > y, a > b);
    ASSERT_EQ(x >= y, a >= b);
  }
}

#endif
