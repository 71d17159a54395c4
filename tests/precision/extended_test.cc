// The portable extended type against MPFR and, where long double is the
// 80-bit format (x86-64), against the x87 unit, on a million random
// operations of every kind the calculator uses: + - * /, comparisons,
// conversions from and to float, double and whole numbers, decimal reads and
// digit writing, with operands chosen to reach subnormal results, overflow
// and exact ties (tests/precision/extended_cases.cc; `make portable` runs a
// hundred times as many in build-portable/scicalc_extended_sweep).
//
// Each kind's results are also folded into a digest that must equal the one
// recorded here. On x86-64 every one of them equals the x87 unit's, so the
// recorded digests are the x87 unit's results, and another platform is held
// to them.
#include "precision/extended.h"

#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "extended_cases.h"
#include "random.h"
#include "mpfr_judge.h"

namespace {

using cases::Kind;

constexpr std::uint64_t kCount = 1000000;  // random cases of each kind

// Every case agrees with MPFR and the x87 unit, the operands reach the
// regions they are drawn for, and the digest is the recorded one. One case in
// `every` is looked at for a tie (arithmetic) or is a costly one (decimals).
void expect_agreement(Kind kind, std::uint64_t expected, int quota_divisor, int every = 4) {
  const cases::Tally t = cases::check(kind, 0, kCount, every);
  EXPECT_EQ(t.off_judge, 0u) << t.failures;
  EXPECT_EQ(t.off_native, 0u) << t.failures;
  if (quota_divisor != 0) {
    EXPECT_GT(t.subnormal, kCount / 100);
    EXPECT_GT(t.overflow, kCount / 100);
    EXPECT_GT(t.ties, t.tie_checks / quota_divisor);
  }
  EXPECT_EQ(t.digest, expected) << std::hex << "0x" << t.digest;
}

}  // namespace

TEST(Extended, AdditionMatchesMpfrAndTheX87Unit) { expect_agreement(Kind::addition, 0x866b5ba121fea0d3, 50); }
TEST(Extended, SubtractionMatchesMpfrAndTheX87Unit) { expect_agreement(Kind::subtraction, 0x29f0d3133ddd5bd6, 50); }
TEST(Extended, MultiplicationMatchesMpfrAndTheX87Unit) { expect_agreement(Kind::multiplication, 0xfd54ce80e01991c7, 50); }
TEST(Extended, DivisionMatchesMpfrAndTheX87Unit) { expect_agreement(Kind::division, 0x4fdfe1ccbbc5d606, 200); }
TEST(Extended, ComparisonsMatchMpfrAndTheX87Unit) { expect_agreement(Kind::comparisons, 0x6170532f09ba304e, 0); }
TEST(Extended, ConversionsFromFloatDoubleAndWholeNumbersAreExact) { expect_agreement(Kind::conversions_in, 0x6d1b27742938f22e, 0); }
TEST(Extended, ConversionsToFloatDoubleAndWholeNumbersRoundOnce) { expect_agreement(Kind::conversions_out, 0x9570332bdfcecd24, 0); }
TEST(Extended, DecimalReadsMatchMpfrStrtoldAndTheStreamsLongDouble) { expect_agreement(Kind::decimal_reads, 0xdd82cbb8a137ec8a, 0, 64); }
TEST(Extended, DigitsMatchMpfrAndSixDigitFormattingTheCLibrary) { expect_agreement(Kind::decimal_digits, 0xccd7569fbc0944cb, 0, 16); }

TEST(Extended, WholePartsOfValuesBeyondTheRangeAreTheLowestValue) {
  const long long lowest = std::numeric_limits<long long>::min();
  EXPECT_EQ(static_cast<long long>(extended(9223372036854775808.0)), lowest);
  EXPECT_EQ(static_cast<long long>(-extended(9223372036854775808.0) - 1), lowest);
  EXPECT_EQ(static_cast<long long>(extended(9223372036854775807ULL)), 9223372036854775807LL);
  EXPECT_EQ(static_cast<long long>(extended::largest()), lowest);
  EXPECT_EQ(static_cast<long long>(extended(std::numeric_limits<double>::quiet_NaN())), lowest);
  EXPECT_EQ(static_cast<long long>(extended(-2.75)), -2);
}

namespace {

std::string hex(extended::Encoding e) {
  char text[40];
  std::snprintf(text, sizeof text, "%04x:%016llx", e.sign_exponent, static_cast<unsigned long long>(e.significand));
  return text;
}

}  // namespace

// The quick routes (a whole number of at most 19 digits and a power of ten
// of at most 27, or one whose product stays below 2^64) against the route
// through whole numbers, on the decimals nearest their edges.
TEST(Extended, QuickDecimalReadsMatchThePlainRoute) {
  const char* const texts[] = {
      "1", "9", "0.5", "1e27", "1e-27", "9999999999999999999", "9999999999999999999e27", "9999999999999999999e-27",
      "18446744073709551615", "1844674407370955161e28", "1844674407370955162e28", "1e46", "1e47", "123456789e-20",
      "4.9406564584124654e-324", "1.7976931348623157e308", "0.1", "0.3", "2.5e-27", "3.0000000000000000001",
      "18446744073709551615e-27", "7e45", "1234567890123456789e19", "1234567890123456789e20"};
  for (const char* text : texts) {
    const std::string with_sign = std::string("-") + text;
    for (const std::string& t : {std::string(text), with_sign}) {
      const extended::Encoding quick = extended::from_decimal(t.c_str()).encoding();
      const char* end = t.c_str() + t.size();
      const extended::Encoding plain = extended::from_decimal_by_whole_numbers(t.c_str(), end).encoding();
      EXPECT_EQ(hex(quick), hex(plain)) << t;
      EXPECT_EQ(hex(quick), hex(judge::from_decimal(t.c_str()))) << t;
    }
  }
}

// Beyond 11,600 significant digits the rest of a decimal counts as one
// digit 1: the midpoint below the least subnormal (2^-16446, 11,496
// digits), alone or with zeros to 12,000 digits, is a tie and goes to 0; a
// 1 after it, within the digits kept or after the zeros or far beyond them,
// takes it up to the least subnormal.
TEST(Extended, LongDecimalsRoundByEveryDigit) {
  // 2^-16446 = 5^16446 x 10^-16446, its digits from 5^16446.
  std::string five = "1";
  for (int k = 0; k < 16446; ++k) {
    int carry = 0;
    for (auto it = five.rbegin(); it != five.rend(); ++it) {
      const int d = (*it - '0') * 5 + carry;
      *it = static_cast<char>('0' + d % 10);
      carry = d / 10;
    }
    while (carry != 0) {
      five.insert(five.begin(), static_cast<char>('0' + carry % 10));
      carry /= 10;
    }
  }
  ASSERT_EQ(five.size(), 11496u);
  const std::string exponent = "e-" + std::to_string(16446 - (five.size() - 1));
  const std::string point = five.substr(0, 1) + "." + five.substr(1);
  const std::string zeros(12000 - five.size(), '0');
  const std::string texts[] = {point + exponent, point + zeros + exponent, point + "1" + exponent,
                               point + zeros + "1" + exponent, point + zeros + zeros + zeros + "1" + exponent};
  const std::uint64_t want[] = {0, 0, 1, 1, 1};
  for (int i = 0; i < 5; ++i) {
    const extended value = extended::from_decimal(texts[i].c_str());
    EXPECT_EQ(value.encoding().significand, want[i]) << i;
    EXPECT_EQ(hex(value.encoding()), hex(judge::from_decimal(texts[i].c_str()))) << i;
  }
}

// Rounded to odd, then narrowed, a decimal reads as the C library reads it
// into double and float at once. Exact midpoints between two neighbours, and
// the decimals just above and below them, are where a read that rounds to
// nearest twice (64 bits, then 53 or 24) goes wrong; subnormals, the edges of
// the range and values far below it besides.
TEST(Extended, DecimalsRoundedToOddNarrowAsReadOnce) {
  std::vector<std::string> texts = {"0", "0.1", "1e23", "8.5e-324", "2.4703282292062328e-324",
                                    "2.4703282292062327e-324", "1e-320", "1.7976931348623158e308",
                                    "7.006492321624086e-46", "7.006492321624085e-46", "3.4028235e38", "1e-5000",
                                    "9007199254740993", "9007199254740993.0000000000000000001", "16777217"};
  Random random{0x9e3779b97f4a7c15};
  char text[1200];
  for (int i = 0; i < 3000; ++i) {
    // Two neighbours of a double of random bits, or of a float's, and their midpoint.
    const std::uint64_t bits = random.next();
    double low = 0;
    double high = 0;
    if (i % 2 == 0) {
      std::uint64_t b = bits & 0x7fdfffffffffffffULL;
      std::memcpy(&low, &b, sizeof low);
      high = std::nextafter(low, std::numeric_limits<double>::infinity());
    } else {
      std::uint32_t b = static_cast<std::uint32_t>(bits) & 0x7effffffU;
      float f;
      std::memcpy(&f, &b, sizeof f);
      low = f;
      high = std::nextafter(f, std::numeric_limits<float>::infinity());
    }
    const long double middle = (static_cast<long double>(low) + high) / 2;
    std::snprintf(text, sizeof text, "%.1100Le", middle);  // every digit of it
    std::string exact = text;
    std::string mantissa = exact.substr(0, exact.find('e'));
    std::string exponent = exact.substr(exact.find('e'));
    while (mantissa.back() == '0') mantissa.pop_back();
    texts.push_back(mantissa + exponent);
    texts.push_back(mantissa + "000001" + exponent);
    texts.push_back(mantissa.substr(0, 30) + exponent);  // below the midpoint
    std::snprintf(text, sizeof text, "%.17g", low);
    texts.push_back(text);
  }
  for (const std::string& t : texts) {
    const extended odd = extended::from_decimal_to_odd(t.data(), t.data() + t.size());
    EXPECT_EQ(static_cast<double>(odd), std::strtod(t.c_str(), nullptr)) << t;
    EXPECT_EQ(static_cast<float>(odd), std::strtof(t.c_str(), nullptr)) << t;
  }
}

#endif
