// The kernel's whole powers and factorials (kernel/power.cc).
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "kernel/numeric.h"

namespace {
const double inf = std::numeric_limits<double>::infinity();
}

// The whole part is taken towards zero: -2.7 counts as -2 and gives 0.25, where rounding down
// would give 2^-3 = 0.125.
TEST(HigherPower, TakesTheWholePartOfTheExponent) {
  struct Case {
    double base, exponent, expected;
  } cases[] = {
      {2, 10, 1024},       {2, 2.7, 4},          {2, 0.5, 1},     {2, -3, 0.125},
      {2, -2.7, 0.25},     {0, 0, 1},            {5, -0.5, 1},    {-2, 3, -8},
      {-2, -3, -0.125},    {10, 308, 9.999999999999998e+307},      {10, 309, inf},
      {0, -2, inf},        {3, -2, 0.1111111111111111},            {2, -0.0, 1},
      {16, 7, 268435456},  {8, 10, 1073741824},
  };
  for (const Case& c : cases) {
    // The comparison is exact, so a change in the last bit fails: 10^308 must come out as
    // 9.999999999999998e+307, not 1e308.
    EXPECT_EQ(higher_power(c.base, c.exponent), c.expected) << c.base << " ^ " << c.exponent;
  }
  // Each division is rounded on its own, not the reciprocal of the power:
  // 1 / 243 and 1 / 10^6 rounded once are 0.00411522633744856 and 1e-06.
  EXPECT_EQ(higher_power(3, -5), 0.004115226337448559);
  EXPECT_EQ(higher_power(10, -6), 1.0000000000000002e-06);
}

TEST(HigherPower, HugeExponentsEndAtOnce) {
  EXPECT_EQ(higher_power(1.5, 2e9), inf);
  EXPECT_EQ(higher_power(0.5, 2e9), 0);
  // 2e9 + 1 is odd and exact in a double, so a negative base must keep its sign.
  EXPECT_EQ(higher_power(-1, 2e9 + 1), -1);
  EXPECT_EQ(higher_power(-2, 2e9 + 1), -inf);
  EXPECT_EQ(higher_power(-0.5, -(2e9 + 1)), -inf);
  EXPECT_EQ(higher_power(1, 1e300), 1);
  // Beyond the pass counter: square-and-multiply.
  EXPECT_EQ(higher_power(-1, 2147483647), -1);
  EXPECT_EQ(higher_power(-1, 4294967296.0), 1);
  EXPECT_EQ(higher_power(2, 1e300), inf);
  EXPECT_EQ(higher_power(2, -1e300), 0);
  // Finite doubles from 2^53 up are all even integers, so -1 to such a power is 1.
  EXPECT_EQ(higher_power(-1, -1e300), 1);
  EXPECT_EQ(higher_power(1, inf), 1);
  // A NaN exponent must act as 0 here, where std::pow would return NaN.
  EXPECT_EQ(higher_power(2, std::nan("")), 1);
}

// 170 is the last finite case; its value keeps the rounding of the separate products, as 170!
// itself begins 7.257415615307999.
TEST(Factorial, MultipliesUpToTheWholePart) {
  struct Case {
    double n, expected;
  } cases[] = {
      {0, 1},     {0.5, 1},          {1.9, 1},         {4.5, 24},
      {5, 120},   {12, 479001600},   {13, 6227020800}, {20, 2432902008176640000.0},
      {170, 7.257415615307994e+306}, {171, inf},       {1e9, inf},
      {3e9, inf}, {inf, inf},
  };
  for (const Case& c : cases) EXPECT_EQ(factorial(c.n), c.expected) << c.n;
  // NaN equals nothing, itself included, so these cases can't join the table.
  EXPECT_TRUE(std::isnan(factorial(-1)));
  EXPECT_TRUE(std::isnan(factorial(std::nan(""))));
}
