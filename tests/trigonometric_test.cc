#include <string>

#include <gtest/gtest.h>

#include "transcript.h"

namespace {

const std::string kRows =
    "1.sin\n2.cos\n3.tan\n4.cot\n5.cosec\n6.sec\ntrignometric function to be performed\n";

// What item 6 writes for sub-menu row `row` and the typed angle.
std::string trig(int row, const std::string& angle) {
  return dialogue("6\n" + std::to_string(row) + "\n" + angle);
}

// Rows 3 and 6 ask in lower case.
std::string prompt(int row) { return (row == 3 || row == 6) ? "give angle in degree:\n" : "Give angle in degree:\n"; }

// The prompt of a row and its result line as the item writes them: only row 2 ends it.
std::string expected(int row, const std::string& result) {
  if (row == 1) return kRows + prompt(row) + result;
  return kRows + prompt(row) + "Answer=" + result + (row == 2 ? "\n" : "");
}

}  // namespace

TEST(Trigonometric, AngleByRow) {
  struct Case {
    const char* angle;
    const char* values[6];  // sin, cos, tan, cot, cosec, sec
  } cases[] = {
      {"0", {"0", "1", "0", "inf", "inf", "1"}},
      {"30", {"0.5", "0.86", "0.581395", "1.72", "2", "1.16279"}},
      {"45", {"0.707107", "0.7", "1.01015", "0.989949", "1.41421", "1.42857"}},
      {"60", {"0.866025", "0.49", "1.7674", "0.565803", "1.1547", "2.04082"}},
      {"90", {"1", "0", "inf", "0", "1", "inf"}},
      {"120", {"0.866025", "-0.5", "-1.73205", "-0.57735", "1.1547", "-2"}},
      {"180", {"0", "-1", "-0", "-inf", "inf", "-1"}},
      {"200", {"-0.34202", "-0.93", "0.367764", "2.71914", "-2.9238", "-1.07527"}},
      {"270", {"-1", "0", "-inf", "-0", "-1", "inf"}},
      {"300", {"-0.866025", "0.49", "-1.7674", "-0.565803", "-1.1547", "2.04082"}},
      {"400", {"0.642788", "0.76", "0.845773", "1.18235", "1.55572", "1.31579"}},
      {"-120", {"-0.866025", "-0.5", "1.73205", "0.57735", "-1.1547", "-2"}},
  };
  for (const Case& c : cases) {
    for (int row = 1; row <= 6; ++row) {
      EXPECT_EQ(trig(row, c.angle), expected(row, c.values[row - 1])) << c.angle << " row " << row;
    }
  }
}

TEST(Trigonometric, SineOneUnitAboveOne) {
  // Only the rows that take a cosine hand sq_root a negative number.
  for (const char* angle : {"89.99388", "90.0055"}) {
    EXPECT_EQ(trig(1, angle), expected(1, "1")) << angle;
    EXPECT_EQ(trig(5, angle), expected(5, "1")) << angle;
    for (int row : {2, 3, 4, 6}) {
      EXPECT_EQ(trig(row, angle), kRows + prompt(row) + "Are you serious???\nAnswer=nan" + (row == 2 ? "\n" : ""))
          << angle << " row " << row;
    }
  }
}

TEST(Trigonometric, OtherChoicesAndBadInput) {
  EXPECT_EQ(dialogue("6\n7"), kRows);
  EXPECT_EQ(dialogue("6\n0"), kRows);
  EXPECT_EQ(dialogue("6\nsin"), kRows + "Wrong input\n");
  EXPECT_EQ(dialogue("6\n2\nthirty"), kRows + "Give angle in degree:\nWrong input\n");
}

TEST(Trigonometric, HugeAnglesEnd) {
  // Rows 3 to 5 take whole turns off a large positive angle before the sine.
  for (int row = 1; row <= 6; ++row) {
    EXPECT_NE(trig(row, "1e30").find("ngle in degree:\n"), std::string::npos) << row;
    EXPECT_NE(trig(row, "-1e30").find("ngle in degree:\n"), std::string::npos) << row;
  }
}

TEST(Trigonometric, QuadrantOfLargeAnglesFromTheirExactRemainder) {
  struct Case {
    const char* angle;
    const char* cosine;
  } cases[] = {
      {"7696581394432", "-0.37"},   // 7 x 2^40, 112 degrees past whole turns
      {"-7696581394432", "-0.37"},  // 248 degrees
      {"20890720927744", "0.55"},   // 19 x 2^40, 304 degrees
      {"1e30", "-0.5"},             // as a single, 120 degrees past whole turns
  };
  for (const Case& c : cases) EXPECT_EQ(trig(2, c.angle), expected(2, c.cosine)) << c.angle;
}

TEST(Trigonometric, ClearsAfterTheSubMenuOnly) {
  const std::string clear = "\x1b[H\x1b[2J";
  EXPECT_EQ(run_session("6\n2\n30\n-1\n", true),
            clear + kBanner + kMenu + clear + kRows + clear + "Give angle in degree:\nAnswer=0.86\n" + kMenu +
                clear + kFarewell);
  // Row 1 leaves its bare number open; the menu's line end closes it.
  EXPECT_EQ(run_session("6 1 30 -1"), kBanner + kMenu + kRows + "Give angle in degree:\n0.5" + kMenu + kFarewell);
}
