// The signed binary conversion weighs its places by exact powers of two; it
// must give what the weights from higher_power give, past place 1023 where
// they overflow to infinity (and 0 x infinity is NaN) as well as below it.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/format.h"
#include "precision/extended.h"
#include "kernel/numeric.h"
#include "transcript.h"

namespace {

// The answer from the digits as typed, with higher_power's weights.
std::string reference_answer(std::vector<int> digits) {
  const std::size_t n = digits.size();
  for (std::size_t k = 1; k < n; ++k) digits[k] = digits[k] == 0 ? 1 : digits[k] == 1 ? 0 : digits[k];
  double sum = 0;
  for (std::size_t k = n - 1; k >= 1; --k) {
    double weight = higher_power(2.0, static_cast<double>(n - 1 - k));
    sum = static_cast<double>(static_cast<extended>(sum) +
                              static_cast<extended>(digits[k]) * static_cast<extended>(weight));
  }
  double answer = static_cast<double>(-(static_cast<extended>(sum) + 1.0L));
  return "Answer is: " + console::format_double(answer, console::ExponentDigits::three) + "\n";
}

}  // namespace

TEST(Item12SignedBinaryPowers, AgreeWithRepeatedDoublingPastTheLargestPower) {
  const std::string prompts =
      "Which conversion you want to perform\n1.Binary to decimal(signed)\n2.Binary to decimal(unsigned)\n"
      "3.Decimal to Binary\n4.Octal to decimal(signed)\n5.Hexadecimal to decimal\n"
      "Enter the length of binary:\nDigits should contain only 0 or 1\n";
  std::uint64_t state = 0x71374491428a2f98ULL;
  int finite = 0;
  int infinite = 0;
  int nan = 0;
  for (std::size_t length : {2, 53, 64, 1000, 1023, 1024, 1025, 1026, 1027, 1100, 2100}) {
    for (int pattern = 0; pattern < 6; ++pattern) {
      std::vector<int> digits{1};
      for (std::size_t k = 1; k < length; ++k) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // All flipped to 1, all flipped to 0, random, random from -1 to 2,
        // all -1 (not flipped), and all -1 with a 0 near the top.
        int digit = pattern == 0   ? 0
                    : pattern == 1 ? 1
                    : pattern == 2 ? static_cast<int>(state % 2)
                    : pattern == 3 ? static_cast<int>(state % 4) - 1
                                   : -1;
        if (pattern == 5 && k == 3) digit = 1;
        digits.push_back(digit);
      }
      std::string input = "12\n1\n" + std::to_string(length);
      for (int d : digits) input += " " + std::to_string(d);
      const std::string expected = reference_answer(digits);
      finite += expected.find("inf") == std::string::npos && expected.find("nan") == std::string::npos;
      infinite += expected.find("inf") != std::string::npos;
      nan += expected.find("nan") != std::string::npos;
      EXPECT_EQ(dialogue(input), prompts + expected) << "length " << length << ", pattern " << pattern;
    }
  }
  EXPECT_GT(finite, 0);
  EXPECT_GT(infinite, 0);
  EXPECT_GT(nan, 0);
}

// Places 1023 and 1024, where the weights of the signed conversion stop being
// finite: 2^1023 is the largest power a double holds, 2^1024 is +inf, and a
// digit 0 there (a 1 typed, flipped) makes 0 x inf, NaN. The digits are typed
// for places n - 2 down to 0; `top` fills the places the row names, `rest`
// all the others.
TEST(Item12SignedBinaryPowers, PlacesWhereTheWeightsStopBeingFinite) {
  const std::string prompts =
      "Which conversion you want to perform\n1.Binary to decimal(signed)\n2.Binary to decimal(unsigned)\n"
      "3.Decimal to Binary\n4.Octal to decimal(signed)\n5.Hexadecimal to decimal\n"
      "Enter the length of binary:\nDigits should contain only 0 or 1\n";
  struct Case {
    int length;
    std::vector<int> top;  // the digits typed for the highest places, from place length - 2 down
    int rest;              // the digit typed for every place below them
    const char* answer;
  } cases[] = {
      // Place 1023 alone, flipped to 1: -(2^1023 + 1).
      {1025, {0}, 1, "-8.98847e+307"},
      // Every place up to 1023 flipped to 1: the sum rounds to 2^1024, +inf.
      {1025, {}, 0, "-inf"},
      // Place 1024 flipped to 1 or left at 2 keeps +inf; flipped to 0 or -1 on
      // an infinite sum makes NaN; on a zero sum the term alone decides.
      {1026, {0}, 0, "-inf"},
      {1026, {2}, 0, "-inf"},
      {1026, {1}, 0, "nan"},
      {1026, {-1}, 0, "nan"},
      {1026, {0}, 1, "-inf"},
      {1026, {1}, 1, "nan"},
      // Digits of -1 are not flipped: -inf from place 1023, kept by -1 at
      // place 1024, NaN with the 0 of a flipped 1 or the +inf of a flipped 0.
      {1026, {-1}, -1, "inf"},
      {1026, {1}, -1, "nan"},
      {1026, {0}, -1, "nan"},
      // Place 1025 after a place 1024 that kept the sum infinite.
      {1027, {1, 0}, 0, "nan"},
      {1027, {0, 0}, 0, "-inf"},
  };
  for (const Case& c : cases) {
    std::string input = "12\n1\n" + std::to_string(c.length) + " 1";
    for (int place = c.length - 2, i = 0; place >= 0; --place, ++i) {
      input += " " + std::to_string(i < static_cast<int>(c.top.size()) ? c.top[i] : c.rest);
    }
    EXPECT_EQ(dialogue(input), prompts + "Answer is: " + c.answer + "\n")
        << "length " << c.length << ", rest " << c.rest;
  }
}
