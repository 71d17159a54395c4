// The kernel's sine in single precision and arcsine in extended precision,
// both in degrees (kernel/sine.cc).
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "console/format.h"
#include "kernel/numeric.h"

namespace {

// Whole turns taken away one rounded single-precision step at a time (each
// difference is exact in long double, which has at least 53 bits, so it is
// rounded once, to single precision).
float stepped(float x) {
  if (x > 0) {
    while (x > 180) x = static_cast<float>(static_cast<long double>(x) - 360);
  } else {
    while (x < -180) x = static_cast<float>(static_cast<long double>(x) + 360);
  }
  return x;
}

}  // namespace

TEST(Sinefunction, SinglePrecisionSeriesInDegrees) {
  struct Case {
    float angle, expected;
  } cases[] = {
      {0, 0},           {180, 0},          {-180, 0},       {360, 0},
      {540, 0},         {720, 0},          {30, 0.5f},      {-30, -0.5f},
      {45, 0.7071067690849304f},           {135, 0.7071067690849304f},
      {60, 0.866025447845459f},            {120, 0.8660253286361694f},
      {90, 1 - 0x1p-24f},                  {270, -(1 - 0x1p-24f)},
      {-90, -(1 - 0x1p-24f)},              {150, 0.49999997f},
      {1, 0.0174524058f},                  {1000000, -0.98480767f},
      {-1000000, 0.98480767f},
      {40, 0.6427876353263855f},           {400, 0.6427876353263855f},
      // One unit above 1 near +-90.
      {89.99388f, 1.0000001f},             {90.0055f, 1.0000001f},
  };
  for (const Case& c : cases) EXPECT_EQ(sinefunction(c.angle), c.expected) << c.angle;
}

TEST(Sinefunction, ReductionOfLargeAngles) {
  // Below 2^27 the direct reduction equals the step-by-step one.
  for (float x : {134217727.0f, -134217727.0f, 123456789.0f, 98765.4321f, -5e7f}) {
    EXPECT_EQ(sinefunction(x), sinefunction(stepped(x))) << x;
  }
  // Between 2^27 and 2^33 the rounded steps drift from the exact remainder.
  for (float x : {134217728.0f, 134217744.0f, 134218088.0f, 268435456.0f, 268435472.0f, 300000000.0f,
                  536870912.0f, 1e9f, 1073741824.0f, 2147483648.0f, 4294967296.0f, 5e9f, 8589933568.0f,
                  -1e9f, -268435472.0f, -8589933568.0f}) {
    EXPECT_EQ(sinefunction(x), sinefunction(stepped(x))) << x;
  }
  EXPECT_NE(sinefunction(1e9f), sinefunction(static_cast<float>(std::fmod(1e9, 360.0))));
  // From 2^33 on, the exact remainder: 2^33 = 8589934592 is 152 (mod 360), and
  // 1e30 as a single, 1000000015047466219876688855040, is 120 (mod 360).
  EXPECT_EQ(sinefunction(8589934592.0f), 0.46947166323661804f);
  EXPECT_EQ(sinefunction(-8589934592.0f), -0.46947166323661804f);
  EXPECT_EQ(sinefunction(1e30f), 0.8660253286361694f);
  EXPECT_EQ(sinefunction(-1e30f), -0.8660253286361694f);
  EXPECT_TRUE(std::isnan(sinefunction(std::numeric_limits<float>::infinity())));
  EXPECT_TRUE(std::isnan(sinefunction(-std::numeric_limits<float>::infinity())));
  EXPECT_TRUE(std::isnan(sinefunction(std::nanf(""))));
}

TEST(InverseSin, SeriesInDegrees) {
  EXPECT_EQ(inverse_sin(0), 0);
  EXPECT_EQ(static_cast<double>(inverse_sin(0.5L)), 30);  // 30 + 1.2e-15 in extended
  EXPECT_EQ(static_cast<double>(inverse_sin(-0.5L)), -30);
  EXPECT_EQ(static_cast<double>(inverse_sin(1)), 89.67672566911192);
  EXPECT_EQ(static_cast<double>(inverse_sin(-1)), -89.67672566911192);
  // Whole printed values; beyond 1 the series diverges.
  struct Case {
    extended x;
    const char* printed;
  } cases[] = {
      {0.1L, "5.73917"},  {0.9L, "64.1581"},        {0.99L, "81.8904"}, {-0.99L, "-81.8904"},
      {1.0001L, "90.6685"}, {1.01L, "2.14709e+083"}, {2, "inf"},          {-2, "-inf"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(console::format_extended(inverse_sin(c.x), console::ExponentDigits::three), c.printed)
        << static_cast<double>(c.x);
  }
}
