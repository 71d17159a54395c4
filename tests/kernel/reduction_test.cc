// The sine's reduction of large angles against the literal loop that takes
// away one turn at a time in single precision.
#include <cstdint>
#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "precision/extended.h"
#include "kernel/numeric.h"
#include "kernel/reduction.h"

namespace {

float next_up(float x) { return std::nextafter(x, std::numeric_limits<float>::infinity()); }

// One turn taken away (or added, below zero), rounded to single precision (the
// sum is exact in long double, which has at least 53 bits).
float literal_step(float x) {
  return static_cast<float>(static_cast<long double>(x) + (x > 0 ? -360.0L : 360.0L));
}

bool outside(float x) { return x > 0 ? x > 180 : x < -180; }

// The direct reduction below 2^27 with every step in extended precision.
float reduce_in_extended(float x) {
  extended value = x;
  extended sign = 1;
  if (value < 0) {
    value = -value;
    sign = -1;
  }
  if (value <= 180) return x;
  std::int64_t n = static_cast<std::int64_t>((value - 180) / 360);
  while (value - 360 * static_cast<extended>(n) > 180) ++n;
  while (n > 0 && value - 360 * static_cast<extended>(n - 1) <= 180) --n;
  return static_cast<float>(sign * (value - 360 * static_cast<extended>(n)));
}

}  // namespace

// The shortcut takes a run of equal steps at once within one binade and single
// steps near the binade's floor. So that every float is covered: starting from
// every float within a few thousand steps above a binade's floor, the literal
// loop is followed until the angle leaves the binade, and from there on the
// reduction is trusted only where the sweep of the binade below (or, below
// 2^27, the exactness of every step) has already covered it. Any run in a
// binade ends within a step of that binade's floor, which is what the sweep
// checks; the binades are swept from the lowest up.
TEST(SineReduction, EqualsTheLiteralLoopNearEveryBinadeFloor) {
  for (int exponent = 27; exponent <= 32; ++exponent) {
    const float floor = static_cast<float>(std::int64_t{1} << exponent);
    const float top = static_cast<float>((std::int64_t{1} << exponent) + 2500 * 360);
    int mismatches = 0;
    for (float sign : {1.0f, -1.0f}) {
      for (float x = floor; x < top; x = next_up(x)) {
        float angle = sign * x;
        float y = angle;
        while (outside(y) && (y < 0 ? -y : y) >= floor) y = literal_step(y);
        float expected = reduce_degrees(y);
        if (reduce_degrees(angle) != expected && ++mismatches <= 5) {
          ADD_FAILURE() << "angle " << static_cast<double>(angle) << " reduces to "
                        << static_cast<double>(reduce_degrees(angle)) << ", the loop to "
                        << static_cast<double>(expected);
        }
      }
    }
    EXPECT_EQ(mismatches, 0) << "binade 2^" << exponent;
  }
}

// Below 2^27 every step is exact, so the remainder is the loop's result.
TEST(SineReduction, ExactBelowTwoTo27) {
  for (float x : {181.0f, 540.0f, -540.0f, 134217727.0f, -134217727.0f, 123456789.0f, 98765.4321f, -5e7f}) {
    float y = x;
    while (outside(y)) y = literal_step(y);
    EXPECT_EQ(reduce_degrees(x), y) << x;
  }
}

// The direct reduction takes its steps in double: the same bits as in
// extended precision, on random floats below 2^27 and on the floats next to
// every odd multiple of 180 where n changes, up to 2^20.
TEST(SineReduction, DoubleStepsEqualExtendedSteps) {
  std::uint32_t state = 12345;
  auto check = [](float x) { ASSERT_EQ(reduce_degrees(x), reduce_in_extended(x)) << x; };
  for (int i = 0; i < 200000; ++i) {
    state = state * 1664525u + 1013904223u;
    float x = static_cast<float>(state >> 5) / static_cast<float>(1u << 27) * 134217727.0f;
    check(x);
    check(-x);
  }
  for (std::int64_t k = 1; 180 * k < (1 << 20); k += 2) {
    float edge = static_cast<float>(180 * k);
    for (float x : {std::nextafter(edge, 0.0f), edge, next_up(edge)}) {
      check(x);
      check(-x);
    }
  }
}

// Angles whose last run once went one step past its floor.
TEST(SineReduction, RunsStopAtTheirFloor) {
  struct Case {
    float angle, reduced;
  } cases[] = {
      {134218784.0f, 0.0f},    {-134218784.0f, 0.0f},     {134219152.0f, 0.0f},
      {-134219152.0f, 0.0f},  {2147484416.0f, -64.0f},   {-2147484416.0f, 64.0f},
  };
  for (const Case& c : cases) EXPECT_EQ(reduce_degrees(c.angle), c.reduced) << c.angle;
  EXPECT_EQ(sinefunction(134218784.0f), 0.0f);
}
