// The numbers read in place from the input buffer against formatted stream
// extraction: the same bits, and the same characters taken. (Extended values
// are read in place only where extended is long double.)
#include <cstdint>
#include <cstring>
#include <limits>
#include <locale>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "console/stream_judge.h"

#include "console/random_token.h"
#include "console/extended_input.h"
#include "console/read_in_place.h"

namespace {

constexpr bool kExtendedInPlace = true;

template <typename T>
bool same_bits(T a, T b) {
  return std::memcmp(&a, &b, sizeof(T) == 16 ? 10 : sizeof(T)) == 0;  // long double: its 80 bits
}

// Extraction of one value from the start of `text` in the classic locale:
// whether it succeeded, the value, and how many characters it took.
template <typename T>
struct Extracted {
  bool number;
  T value;
  std::size_t taken;
};

template <typename T>
Extracted<T> extract(const std::string& text) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  T value{};
  bool number = static_cast<bool>(in >> value);
  in.clear();
  std::streamoff at = in.tellg();
  return {number, value, at < 0 ? text.size() : static_cast<std::size_t>(at)};
}

// Checks read_in_place on `text`: when it reads, extraction reads the same
// bits and takes as many characters. Returns whether it read.
template <typename T>
bool check_in_place(const std::string& text) {
  const char* next = text.data();
  T value{};
  if (!console::read_in_place(next, text.data() + text.size(), value)) {
    EXPECT_EQ(next, text.data()) << "moved without reading: [" << text << "]";
    return false;
  }
  Extracted<T> expected = extract<T>(text);
  EXPECT_TRUE(expected.number) << "[" << text << "]";
  EXPECT_TRUE(same_bits(value, expected.value)) << "[" << text << "] " << static_cast<long double>(value) << " vs "
                                                << static_cast<long double>(expected.value);
  EXPECT_EQ(static_cast<std::size_t>(next - text.data()), expected.taken) << "[" << text << "]";
  return true;
}

// The same for extended values (long double, or the portable type, which
// extraction reads by console/extended_input.h).
bool check_extended_in_place(const std::string& text) { return check_in_place<extended>(text); }

}  // namespace

TEST(ReadInPlace, TrickyTokensAgreeWithExtraction) {
  SKIP_WITHOUT_STREAM_JUDGE();
  const char* const tokens[] = {
      "0 ", "-0 ", "+0 ", "007 ", "12.5 ", "-12.5\n", "+.5 ", ".5 ", "5. ", "1.e5 ", "1e5 ", "1E+5 ", "1e-5 ",
      "1.5.3 ", "1e5e ", "1e5.3 ", "0x1A ", "12abc ", "1e ", "1e+ ", "1e- ", "e5 ", ". ", "+ ", "- ", "-. ",
      ".e5 ", "+-5 ", "--5 ", "1e400 ", "-1e400 ", "1e-400 ", "4e-320 ", "2.4703282292062327e-324 ",
      "2.4703282292062328e-324 ", "1.7976931348623157e308 ", "1.7976931348623159e308 ", "3.4028235e38 ",
      "3.4028236e38 ", "1e-46 ", "1e4932 ", "1.18973149535723176502e4932 ", "1e-4951 ", "1e-4960 ",
      "123456789 ", "-123456789 ", "1234567890 ", "2147483647 ", "2147483648 ", "-2147483648 ", "-2147483649 ",
      "99999999999999999999 ", "000000000001 ", "0.1000000000000000055511151231257827021181583404541015625 ",
      "9007199254740993 ", "9007199254740993.0000000000000000000001 ", "1\t", "1\r", "1\v", "1\f",
      // Where one rounded product or quotient stops being exact, in each precision.
      "9007199254740992 ", "9007199254740992e-22 ", "9007199254740993e-22 ", "16777216e10 ", "16777217e-10 ",
      "1e10 ", "1e11 ", "1e22 ", "1e23 ", "1e-22 ", "1e-23 ", "123e-22 ", "1e27 ", "1e28 ", "1e-27 ", "1e-28 ",
      "18446744073709551615 ", "1844674407370955161e27 ", "1844674407370955161e-27 ", "9999999999999999999 ",
      "0.0000000000000000000000000001 ", "000000000000000000000000000012345e-5 ", "0e9999 ", "0e99999 ",
      // Runs of 16 and 17 digits, where the token goes whole to the reader's own scan.
      "1234567890123456 ", "12345678901234567 ", "1234567890123456.5 ", "1.2345678901234567e-3 ",
      "12345678901234567890e ", "12345678901234567890e+x", "1234567890123456789012345.5.5 ",
      "-0.12345678901234567890123e5x", "12345678901234567e400 ", "12345678901234567e-400 ",
  };
  for (const char* token : tokens) {
    check_in_place<int>(token);
    check_in_place<float>(token);
    check_in_place<double>(token);
    check_extended_in_place(token);
  }
  // The plain forms are the ones read in place: the test is not vacuous.
  for (const char* token : {"12.5 ", "-0 ", ".5\n", "1e-5 ", "1.e5 ", "4e-320 "}) {
    EXPECT_TRUE(check_in_place<double>(token)) << token;
    EXPECT_EQ(check_extended_in_place(token), kExtendedInPlace) << token;
  }
  for (const char* token : {"12 ", "-7.5 ", "+123456789x"}) EXPECT_TRUE(check_in_place<int>(token)) << token;
  // A token that reaches the end of what is buffered is left to the extraction.
  for (const char* token : {"12", "-12", "-"}) EXPECT_FALSE(check_in_place<int>(token)) << token;
  for (const char* token : {"12", "12.5", "1e5", "1e", "-", "12345678901234567890", "1.2345678901234567e5"}) {
    EXPECT_FALSE(check_in_place<double>(token)) << token;
  }
}

TEST(ReadInPlace, RandomTokensAgreeWithExtraction) {
  SKIP_WITHOUT_STREAM_JUDGE();
  std::uint64_t state = 0x9e3779b97f4a7c15ULL;
  int read[4] = {};
  for (int i = 0; i < 100000; ++i) {
    std::string token = random_token(state);
    read[0] += check_in_place<int>(token);
    read[1] += check_in_place<float>(token);
    read[2] += check_in_place<double>(token);
    read[3] += check_extended_in_place(token);
    if (::testing::Test::HasFailure()) break;
  }
  for (int k = 0; k < (kExtendedInPlace ? 4 : 3); ++k) EXPECT_GT(read[k], 10000);
}
