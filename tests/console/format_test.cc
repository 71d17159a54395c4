#include <cstdio>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "console/format.h"

using console::ExponentDigits;
using console::format_double;
using console::format_extended;

TEST(Format, DoublesInTheDefaultSixDigitForm) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double value;
    const char* three;
    const char* two;
  } cases[] = {
      {0.3, "0.3", "0.3"},
      {-2, "-2", "-2"},
      {2.5, "2.5", "2.5"},
      {1e6, "1e+006", "1e+06"},
      {123456000, "1.23456e+008", "1.23456e+08"},
      {9.86923266716e-6, "9.86923e-006", "9.86923e-06"},
      {0.0001, "0.0001", "0.0001"},
      {999999.5, "1e+006", "1e+06"},
      {123456.5, "123456", "123456"},  // a tie, rounded to even
      {1e100, "1e+100", "1e+100"},
      {1e-300, "1e-300", "1e-300"},
      {2432902008176640000.0, "2.4329e+018", "2.4329e+18"},
      {-0.0, "-0", "-0"},
      {inf, "inf", "inf"},
      {-inf, "-inf", "-inf"},
      {nan, "nan", "nan"},
      {-nan, "nan", "nan"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(format_double(c.value, ExponentDigits::three), c.three) << c.three;
    EXPECT_EQ(format_double(c.value, ExponentDigits::two), c.two) << c.two;
  }
}

TEST(Format, ExtendedValuesUseTheirOwnPrecision) {
  // 123456.5 + 2^-40 has no double of its own: formatted from its extended
  // value it lies above the tie and rounds up; the tie itself goes to even.
  extended above_tie = 123456.5L + 1.0L / (1ULL << 40);
  EXPECT_EQ(format_extended(above_tie, ExponentDigits::three), "123457");
  EXPECT_EQ(format_extended(123456.5L, ExponentDigits::three), "123456");
  EXPECT_EQ(format_extended(1e4000L, ExponentDigits::three), "1e+4000");
  EXPECT_EQ(format_extended(89.67672566911192L, ExponentDigits::three), "89.6767");
  EXPECT_EQ(format_extended(-std::numeric_limits<long double>::quiet_NaN(), ExponentDigits::three), "nan");
  EXPECT_EQ(format_extended(-0.0L, ExponentDigits::two), "-0");
  EXPECT_EQ(format_extended(1.5e-7L, ExponentDigits::three), "1.5e-007");
}

TEST(Format, DoublesAgreeWithTheCLibraryEverywhere) {
  // Random bit patterns cover every exponent, subnormals included.
  unsigned long long state = 88172645463325252ULL;
  for (int i = 0; i < 200000; ++i) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    double value;
    std::memcpy(&value, &state, sizeof value);
    if (value != value) continue;
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.6g", value);
    ASSERT_EQ(format_double(value, ExponentDigits::two), expected) << i;
  }
}
