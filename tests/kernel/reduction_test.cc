// The sine's reduction of large angles against the literal loop that takes
// away one turn at a time in single precision.
#include <cstdint>
#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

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
