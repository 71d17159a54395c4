/*
 * Pins the kernel's power, factorial, exponential and logarithm functions to exact doubles,
 * without a tolerance, so a change in the order or rounding of their steps can fail here. Tables
 * and single values fix the results; the last test recomputes the logarithm from its series and
 * demands the same double.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "kernel/numeric.h"

namespace {
const double inf = std::numeric_limits<double>::infinity();
}

// The exponent is cut towards zero: -2.7 counts as -2 and gives 0.25, while -0.5 counts as 0 and
// gives 1.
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
    EXPECT_EQ(higher_power(c.base, c.exponent), c.expected) << c.base << " ^ " << c.exponent;
  }
  // Each division is rounded on its own: not 1 / 9 rounded once.
  EXPECT_EQ(higher_power(3, -2), (1.0 / 3) / 3);
}

TEST(HigherPower, HugeExponentsEndAtOnce) {
  EXPECT_EQ(higher_power(1.5, 2e9), inf);
  EXPECT_EQ(higher_power(0.5, 2e9), 0);
  // 2e9 + 1 is odd, so the sign of a negative base must survive.
  EXPECT_EQ(higher_power(-1, 2e9 + 1), -1);
  EXPECT_EQ(higher_power(-2, 2e9 + 1), -inf);
  EXPECT_EQ(higher_power(-0.5, -(2e9 + 1)), -inf);
  EXPECT_EQ(higher_power(1, 1e300), 1);
  // Beyond the pass counter: square-and-multiply.
  EXPECT_EQ(higher_power(-1, 2147483647), -1);
  EXPECT_EQ(higher_power(-1, 4294967296.0), 1);
  EXPECT_EQ(higher_power(2, 1e300), inf);
  EXPECT_EQ(higher_power(2, -1e300), 0);
  // Doubles this large are all even whole numbers, so the result is positive.
  EXPECT_EQ(higher_power(-1, -1e300), 1);
  EXPECT_EQ(higher_power(1, inf), 1);
  // A NaN exponent acts like 0, where std::pow would return NaN.
  EXPECT_EQ(higher_power(2, std::nan("")), 1);
}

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
  EXPECT_TRUE(std::isnan(factorial(-1)));
  EXPECT_TRUE(std::isnan(factorial(std::nan(""))));
}

// These are values of truncated series, not the true functions: exponential(1) stops after 1/10!,
// short of e in the eighth decimal.
TEST(Series, ExponentialAndLogarithmValues) {
  EXPECT_EQ(exponential(0), 1);
  EXPECT_EQ(exponential(1), 2.7182818011463845);
  EXPECT_EQ(exponential(-1), 0.3678794642857144);
  EXPECT_EQ(exponential(2), 7.388994708994708);
  EXPECT_EQ(exponential(5), 146.38060102513225);
  EXPECT_EQ(logarithm(1), 0);
  EXPECT_EQ(logarithm(2), 0.6931471805599451);
  EXPECT_EQ(logarithm(0.5), -0.6931471805599451);
  EXPECT_EQ(logarithm(10), 2.3025850929342657);
  EXPECT_EQ(logarithm(100), 4.558907615978995);
  EXPECT_EQ(logarithm(0), -5.895351677147834);
  // Both 1129^101 and 1131^101 overflow to infinity, and their quotient is NaN.
  EXPECT_TRUE(std::isnan(logarithm(1130)));
  // Here u is -2 and v is 0, so the first term is already -inf.
  EXPECT_EQ(logarithm(-1), -inf);
}

TEST(Series, LogarithmAgreesWithItsTermByTermDefinition) {
  // Each term's two powers taken afresh from higher_power, as the series is defined.
  auto by_definition = [](double x) {
    double u = static_cast<double>(static_cast<extended>(x) - 1.0L);
    double v = static_cast<double>(static_cast<extended>(x) + 1.0L);
    double sum = 0;
    for (double b = 1; b <= 101; b += 2) {
      extended t = static_cast<extended>(higher_power(u, b)) /
                   (static_cast<extended>(b) * static_cast<extended>(higher_power(v, b)));
      sum = static_cast<double>(static_cast<extended>(sum) + t);
    }
    return static_cast<double>(static_cast<extended>(sum) + static_cast<extended>(sum));
  };
  // 1126 to 1128.5 straddle the overflow: at 1126 both 101st powers are finite, at 1127 only v's
  // overflows and the term is 0, at 1128.5 both do and the sum is NaN.
  for (double x : {1e-300, 0.001, 0.08, 0.3, 0.999, 1.5, 3.0, 7.77, 25.0, 1000.0, 1126.0, 1127.0,
                   1128.5, 5e3, 1e300, 0.0, -0.5, -1.0, -3.0}) {
    double expected = by_definition(x);
    double got = logarithm(x);
    // NaN equals nothing, itself included, so EXPECT_EQ could not match two NaN results.
    if (expected != expected) {
      EXPECT_NE(got, got) << x;
    } else {
      EXPECT_EQ(got, expected) << x;
    }
  }
}
