#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "console/console.h"
#include "kernel/numeric.h"

namespace {

// Runs sq_root with the console bound to a string, so its message can be seen.
double root_with_output(double x, std::string& written) {
  std::istringstream in;
  std::ostringstream out;
  console::attach({&in, &out, false, console::ExponentDigits::three});
  double r = sq_root(x);
  written = out.str();
  return r;
}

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

TEST(SquareRoot, GridSearchDownToHundredths) {
  struct Case {
    double x, expected;
  } cases[] = {
      {0, 0},          {0.00009, 0},   {0.0001, 0.01},  {0.01, 0.09999999999999999},
      {0.04, 0.19},    {0.25, 0.49},   {0.5, 0.7},      {0.64, 0.7999999999999999},
      {0.75, 0.86},    {0.81, 0.8999999999999999},      {1, 1},
      {1.21, 1.09},    {1.44, 1.19},   {2.25, 1.49},    {2, 1.41},
      {3, 1.73},       {4, 2},         {6.25, 2.49},    {10, 3.16},
      {99, 9.94},      {100, 10},      {2147395600, 46340},
      // Searches that rounding carries past the root stop at the grid point.
      {6.4516, 2.54},  {68.89, 8.3},   {14.8996, 3.86},
  };
  for (const Case& c : cases) {
    std::string written;
    EXPECT_EQ(root_with_output(c.x, written), c.expected) << c.x;
    EXPECT_EQ(written, "");
  }
  // 11111.11 as the extended grid point (11111 + 0.1) + 0.01, rounded once.
  EXPECT_EQ(sq_root(123456789), static_cast<double>((11111.0L + 0.1) + 0.01));
}

TEST(SquareRoot, BeyondTheThirtyTwoBitSearch) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(sq_root(1e10), 100000);
  EXPECT_EQ(sq_root(4294967296.0), 65536);
  EXPECT_EQ(sq_root(inf), inf);
  // 54772.25: the same grid search on the whole part found directly.
  EXPECT_EQ(sq_root(3e9), static_cast<double>((54772.0L + 0.2) + 0.05));
  // From a whole part of 2^52 on the whole part itself is the answer.
  EXPECT_EQ(sq_root(std::ldexp(1.0, 104)), std::ldexp(1.0, 52));
  EXPECT_EQ(sq_root(std::ldexp(3.0, 200)), std::floor(std::sqrt(std::ldexp(3.0, 200))));
  EXPECT_EQ(sq_root(1e300), 1e150);
  EXPECT_EQ(sq_root(std::numeric_limits<double>::max()), 1.3407807929942596e154);
  EXPECT_EQ(sq_root(1e40), 1e20);
}

TEST(SquareRoot, NegativeAndNotANumber) {
  std::string written;
  EXPECT_TRUE(std::isnan(root_with_output(-4, written)));
  EXPECT_EQ(written, "Are you serious???\n");
  EXPECT_TRUE(std::isnan(root_with_output(std::nan(""), written)));
  EXPECT_EQ(written, "");
  EXPECT_EQ(root_with_output(-0.0, written), 0);
  EXPECT_EQ(written, "");
}

TEST(Sine, SinglePrecisionSeriesInDegrees) {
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
      // One unit above 1 near +-90.
      {89.99388f, 1.0000001f},             {90.0055f, 1.0000001f},
  };
  for (const Case& c : cases) EXPECT_EQ(sinefunction(c.angle), c.expected) << c.angle;
  EXPECT_EQ(sinefunction(400), sinefunction(40));
}

TEST(Sine, ReductionOfLargeAngles) {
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
  // From 2^33 on, the exact remainder: 2^33 = 8589934592 is 152 (mod 360).
  EXPECT_EQ(sinefunction(8589934592.0f), sinefunction(152));
  EXPECT_EQ(sinefunction(-8589934592.0f), sinefunction(-152));
  EXPECT_EQ(sinefunction(1e30f), sinefunction(static_cast<float>(std::fmod(1e30f, 360.0f)) - 360));
  EXPECT_TRUE(std::isnan(sinefunction(std::numeric_limits<float>::infinity())));
  EXPECT_TRUE(std::isnan(sinefunction(-std::numeric_limits<float>::infinity())));
  EXPECT_TRUE(std::isnan(sinefunction(std::nanf(""))));
}

TEST(InverseSine, SeriesInDegrees) {
  EXPECT_EQ(inverse_sin(0), 0);
  EXPECT_EQ(static_cast<double>(inverse_sin(0.5L)), 30);  // 30 + 1.2e-15 in extended
  EXPECT_EQ(static_cast<double>(inverse_sin(-0.5L)), -30);
  EXPECT_EQ(static_cast<double>(inverse_sin(1)), 89.67672566911192);
  EXPECT_EQ(inverse_sin(-1), -inverse_sin(1));
  struct Case {
    extended x;
    const char* printed;
  } cases[] = {
      {0.1L, "5.73917"}, {0.9L, "64.1581"}, {0.99L, "81.8904"}, {1.0001L, "90.6685"},
      {1.01L, "2.1"},    {2, "inf"},
  };
  for (const Case& c : cases) {
    std::string text = console::format_extended(inverse_sin(c.x), console::ExponentDigits::three);
    EXPECT_EQ(text.substr(0, std::string(c.printed).size()), c.printed) << text;
  }
}
