#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "random.h"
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
  // Beyond double's range; formed in the extended type itself, since a long
  // double literal overflows where long double is a pair of doubles.
  extended big = 1;
  for (int i = 0; i < 4000; ++i) big = big * 10;
  EXPECT_EQ(format_extended(big, ExponentDigits::three), "1e+4000");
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

// The six-digit route for the common magnitudes against the C library's
// "%.6g" and "%.6Lg": values of every binary exponent the route takes, and
// the values on both sides of every rounding boundary, where a digit or the
// exponent changes (9.999995e-5, 99999.95, 999999.5, ...).
namespace {

// What the C library writes, brought to three exponent digits (two with `two`).
template <typename T>
std::string library_text(T value, bool two) {
  char text[64];
  if constexpr (sizeof(T) == sizeof(double)) {
    std::snprintf(text, sizeof text, "%.6g", static_cast<double>(value));
  } else {
    std::snprintf(text, sizeof text, "%.6Lg", static_cast<long double>(value));
  }
  std::string s = text;
  if (s == "-nan") s = "nan";
  std::string::size_type e = s.find('e');
  if (!two && e != std::string::npos && s.size() - (e + 2) < 3) s.insert(e + 2, 3 - (s.size() - (e + 2)), '0');
  return s;
}

std::string put(double value, ExponentDigits digits) {
  char text[console::kNumberRoom];
  return std::string(text, console::put_double(text, value, digits));
}

// Extended values compared with the C library's long double, where that is
// the 80-bit format: extended itself, or the portable type, which holds the
// same values.
std::string put(long double value, ExponentDigits digits) {
  char text[console::kNumberRoom];
  return std::string(text, console::put_extended(text, extended(value), digits));
}

constexpr bool kExtendedIsLongDouble = std::numeric_limits<long double>::digits == 64;

template <typename T>
void expect_library(T value) {
  if (sizeof(T) != sizeof(double) && !kExtendedIsLongDouble) return;
  ASSERT_EQ(put(value, ExponentDigits::three), library_text(value, false)) << static_cast<long double>(value);
  ASSERT_EQ(put(value, ExponentDigits::two), library_text(value, true)) << static_cast<long double>(value);
}

}  // namespace

TEST(FormatSixDigits, EveryBinaryExponentOfTheRoute) {
  Random random{0x853c49e6748fea9bULL};
  for (int i = 0; i < 300000; ++i) {
    const int exponent = static_cast<int>(random.next() % 120) - 45;  // 2^-45 to 2^74, past both ends
    const std::uint64_t bits = random.next();
    const double d = std::ldexp(static_cast<double>(bits >> 11) + 0x1p53, exponent - 53);
    expect_library(bits & 1 ? -d : d);
    long double x = std::ldexp(static_cast<long double>(bits | 1ULL << 63), exponent - 63);
    expect_library(bits & 2 ? -x : x);
    // Short values, whose digits end in zeros.
    expect_library(static_cast<double>(static_cast<std::int64_t>(bits % 2000001) - 1000000) / 1000);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST(FormatSixDigits, BothSidesOfEveryRoundingBoundary) {
  // Where the exponent changes, and where the sixth digit rounds either way:
  // the decimal midpoints (n + 1/2) x 10^(k - 5) and their neighbours.
  const double fixed[] = {9.999995e-5, 9.9999949999e-5, 0.0001, 0.00001, 1e-5, 99999.95, 999999.5, 999999.4999,
                          123456.5,    1e6,             1e15,   1e-10,   5e-5, 0.5,      2.5,      100000.5};
  for (double v : fixed) {
    for (double w : {std::nextafter(v, 0.0), v, std::nextafter(v, 1e300)}) {
      expect_library(w);
      expect_library(-w);
      expect_library(static_cast<long double>(w));
    }
  }
  Random random{0xda3e39cb94b95bdbULL};
  for (int k = -12; k <= 20; ++k) {
    for (int i = 0; i < 3000; ++i) {
      const long double n = static_cast<long double>(100000 + random.next() % 900000) + 0.5L;
      const long double scale = std::pow(10.0L, k - 5);
      const long double mid = n * scale;
      for (long double x : {std::nextafter(mid, 0.0L), mid, std::nextafter(mid, std::numeric_limits<long double>::infinity())}) {
        expect_library(x);
        const double d = static_cast<double>(x);
        for (double y : {std::nextafter(d, 0.0), d, std::nextafter(d, 1e300)}) expect_library(y);
      }
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

TEST(FormatSixDigits, ZerosAndValuesOffTheRoute) {
  const double inf = HUGE_VAL;
  for (double v : {0.0, -0.0, inf, -inf, 4.9e-324, 2.2250738585072014e-308, 1.7976931348623157e308, 1e-300, 1e300}) {
    expect_library(v);
    expect_library(static_cast<long double>(v));
  }
  EXPECT_EQ(put(-NAN, ExponentDigits::three), "nan");
  EXPECT_EQ(put(static_cast<long double>(-NAN), ExponentDigits::three), "nan");
}
