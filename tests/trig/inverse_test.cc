// Menu item 7: the six inverse trigonometric functions, in degrees.
#include <string>

#include <gtest/gtest.h>

#include "transcript.h"

namespace {

const std::string kRows = kInverseRows + "Enter the number\n";

std::string inverse(int row, const std::string& v) { return dialogue("7\n" + std::to_string(row) + "\n" + v); }

// A refused row (a null result) writes only its message, with the line left open.
std::string expected(int row, const char* result) {
  if (result == nullptr) return kRows + (row <= 2 ? "invallid input" : "invalid output");
  return kRows + (row <= 4 ? "The ans is= " : "The ans is=") + result + "\n";
}

}  // namespace

TEST(Item7InverseTrigonometric, NumberByRow) {
  const char* const no = nullptr;
  struct Case {
    const char* v;
    const char* values[6];  // arc sine, cos, tan, cot, sec, cosec
  } cases[] = {
      {"0", {"0", "89.6767", "0", "90", no, no}},
      {"0.1", {"5.73917", "81.8904", "5.73917", "84.2608", no, no}},
      {"0.5", {"30", "59.3166", "26.7726", "63.2274", no, no}},
      {"0.866", {"59.9971", "30", "41.0001", "48.9999", no, no}},
      {"1", {"89.6767", "0", "45.1715", "44.8285", "0", "90"}},
      {"1.5", {no, no, "56.4427", "33.5573", "47.7314", "42.2686"}},
      {"2", {no, no, "63.7485", "26.2515", "59.3166", "30.6834"}},
      {"10", {no, no, "84.8838", "5.11617", "81.8904", "8.10961"}},
      {"100", {no, no, "89.6767", "0.323274", "81.8904", "8.10961"}},
      // Negative numbers: arc cos and arc sec between 90 and 180, arc cosec between -90 and 0.
      {"-0.5", {"-30", "120.683", "-26.7726", "116.773", no, no}},
      {"-1", {"-89.6767", "180", "-45.1715", "135.171", "180", "-90"}},
      {"-2", {no, no, "-63.7485", "153.748", "120.683", "-30.6834"}},
  };
  for (const Case& c : cases) {
    for (int row = 1; row <= 6; ++row) {
      EXPECT_EQ(inverse(row, c.v), expected(row, c.values[row - 1])) << c.v << " row " << row;
    }
  }
}

TEST(Item7InverseTrigonometric, LargeNumbers) {
  struct Case {
    int row;
    const char* v;
    const char* value;
  } cases[] = {
      // The root of 1 + v * v cut down below v: the arcsine is summed outside its range.
      {3, "100.005", "90.0669"},
      {4, "100.005", "-0.0668623"},
      // From 50 on the root of 1 + v * v is v itself: the arcsine of 1.
      {3, "49", "88.842"},
      {3, "50", "89.6767"},
      {3, "12345", "89.6767"},
      {3, "1e6", "89.6767"},
      {4, "1e6", "0.323274"},
      // 1 + v * v beyond the double range: the root is inf and the quotient 0.
      {3, "-1e300", "0"},
      {4, "-1e300", "90"},
      // From about 7.09 on the root of 1 - 1 / v^2 is cut down to 0.99.
      {5, "7.1", "81.8904"},
      {6, "7.1", "8.10961"},
      {5, "12345", "81.8904"},
      {6, "-12345", "-8.10961"},
      {5, "1e6", "81.8904"},
      {6, "1e6", "8.10961"},
      // 1 - 1 / v^2 rounds to 1: the arcsine of 1, turned to the principal values of a negative v.
      {5, "-1e300", "90.3233"},
      {6, "-1e300", "-0.323274"},
  };
  for (const Case& c : cases) EXPECT_EQ(inverse(c.row, c.v), expected(c.row, c.value)) << c.v << " row " << c.row;
}

TEST(Item7InverseTrigonometric, RangeChecksOnTheExtendedValue) {
  // The neighbours of 1 and -1 in extended precision, 1 + 2^-63 and 1 - 2^-64,
  // are refused or taken as they are, not as their double (which is 1).
  const char* const no = nullptr;
  struct Case {
    int row;
    const char* v;
    const char* value;
  } cases[] = {
      {1, "1.0000000000000000001084202172485504434", no},
      {2, "-1.0000000000000000001084202172485504434", no},
      {5, "0.99999999999999999994578989137572477829", no},
      {6, "-0.99999999999999999994578989137572477829", no},
      // At 1 and -1 the root of 1 - 1/v^2 is 0, whose arcsine is 0.
      {5, "1", "0"},
      {5, "-1", "180"},
      {6, "1", "90"},
      {6, "-1", "-90"},
  };
  for (const Case& c : cases) EXPECT_EQ(inverse(c.row, c.v), expected(c.row, c.value)) << c.v << " row " << c.row;
}

TEST(Item7InverseTrigonometric, HardDecimalsReadToTheirNearestExtendedValue) {
  // Just below a halfway point of extended precision, or with an all-ones
  // significand: a reading that rounds wrongly, or drops 63 binades, answers
  // something else. Typed plainly, and again across the edge of a 64 KiB
  // block of input, where the token is gathered piece by piece.
  struct Case {
    int row;
    const char* v;
    const char* value;
  } cases[] = {
      {1, "0.49999999999999999998644747284393", "30"},
      {3, "1.9999999999999999999457898913757", "63.7485"},
      {3, "16777215.999999999999545252649113", "89.6767"},
      {1, "6724206286224187012343095658049381475069e-4971", "3.85269e-4930"},
  };
  const std::string before = "7\n1\n";
  for (const Case& c : cases) {
    EXPECT_EQ(inverse(c.row, c.v), expected(c.row, c.value)) << c.v << " row " << c.row;
    const std::string blanks(65536 - before.size() - 10, ' ');
    EXPECT_EQ(inverse(c.row, blanks + c.v), expected(c.row, c.value)) << c.v << " row " << c.row << ", at the edge";
  }
}

TEST(Item7InverseTrigonometric, OtherChoicesStillReadTheNumber) {
  EXPECT_EQ(dialogue("7\n7\n0.5"), kRows);
  EXPECT_EQ(dialogue("7\n0\n2"), kRows);
  EXPECT_EQ(dialogue("7\nx"), kInverseRows + "Wrong input\n");
  EXPECT_EQ(dialogue("7\n1\nhalf"), kRows + "Wrong input\n");
}

TEST(Item7InverseTrigonometric, RefusalLeavesItsLineOpen) {
  // The menu follows on the next line.
  EXPECT_EQ(run_session("7 1 2 -1"), kBanner + kMenu + kRows + "invallid input" + kMenu + kFarewell);
}
