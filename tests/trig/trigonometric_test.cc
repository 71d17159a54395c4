// Menu item 6: the six trigonometric functions of an angle in degrees.
#include <string>

#include <gtest/gtest.h>

#include "transcript.h"

namespace {

// What item 6 writes for sub-menu row `row` and the typed angle.
std::string trig(int row, const std::string& angle) {
  return dialogue("6\n" + std::to_string(row) + "\n" + angle);
}

// Rows 3 and 6 ask in lower case.
std::string prompt(int row) { return (row == 3 || row == 6) ? "give angle in degree:\n" : "Give angle in degree:\n"; }

// The prompt of a row and its result line as the item writes them: only row 2 ends it.
std::string expected(int row, const std::string& result) {
  if (row == 1) return kTrigonometricRows + prompt(row) + result;
  return kTrigonometricRows + prompt(row) + "Answer=" + result + (row == 2 ? "\n" : "");
}

}  // namespace

TEST(Item6Trigonometric, AngleByRow) {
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

TEST(Item6Trigonometric, SineOneUnitAboveOne) {
  // Only the rows that take a cosine hand sq_root a negative number.
  for (const char* angle : {"89.99388", "90.0055"}) {
    EXPECT_EQ(trig(1, angle), expected(1, "1")) << angle;
    EXPECT_EQ(trig(5, angle), expected(5, "1")) << angle;
    for (int row : {2, 3, 4, 6}) {
      EXPECT_EQ(trig(row, angle), kTrigonometricRows + prompt(row) + "Are you serious???\nAnswer=nan" + (row == 2 ? "\n" : ""))
          << angle << " row " << row;
    }
  }
}

TEST(Item6Trigonometric, OtherChoicesAndBadInput) {
  EXPECT_EQ(dialogue("6\n7"), kTrigonometricRows);
  EXPECT_EQ(dialogue("6\n0"), kTrigonometricRows);
  EXPECT_EQ(dialogue("6\nsin"), kTrigonometricRows + "Wrong input\n");
  EXPECT_EQ(dialogue("6\n2\nthirty"), kTrigonometricRows + "Give angle in degree:\nWrong input\n");
}

TEST(Item6Trigonometric, HugeAngles) {
  struct Case {
    const char* angle;
    const char* values[6];  // sin, cos, tan, cot, cosec, sec
  } cases[] = {
      // 1e30 as a single lies 120 degrees past whole turns. Rows 3 to 5 take the
      // whole turns off first, in extended precision, where they come to the
      // whole angle: their sine is 0, and the cosine's sign is still that of 120.
      {"1e30", {"0.866025", "-0.5", "-0", "-inf", "inf", "-2"}},
      // -1e30 lies at -120: every row as for -120.
      {"-1e30", {"-0.866025", "-0.5", "1.73205", "0.57735", "-1.1547", "-2"}},
  };
  for (const Case& c : cases) {
    for (int row = 1; row <= 6; ++row) {
      EXPECT_EQ(trig(row, c.angle), expected(row, c.values[row - 1])) << c.angle << " row " << row;
    }
  }
}

TEST(Item6Trigonometric, WholeTurnsTakenOffBeforeTangentAndCosecant) {
  struct Case {
    int row;
    const char* angle;
    const char* value;
  } cases[] = {
      // 360 is taken as it is, the float above it less one turn: 2^-15 degrees.
      {3, "360", "0"},
      {3, "360.000030517578125", "5.32632e-007"},
      // 720 comes to 0, the float below it to 360 - 2^-14.
      {5, "720", "inf"},
      {5, "719.99993896484375", "-938734"},
      // 2^62 lies 184 degrees past whole turns, found in extended precision
      // (in single precision the turns would take the whole angle).
      {3, "4611686018427387904", "0.0704611"},
      {5, "4611686018427387904", "-14.3356"},
  };
  for (const Case& c : cases) EXPECT_EQ(trig(c.row, c.angle), expected(c.row, c.value)) << c.angle << " row " << c.row;
}

TEST(Item6Trigonometric, QuadrantOfLargeAnglesFromTheirExactRemainder) {
  struct Case {
    const char* angle;
    const char* cosine;
  } cases[] = {
      {"7696581394432", "-0.37"},   // 7 x 2^40, 112 degrees past whole turns
      {"-7696581394432", "-0.37"},  // 248 degrees
      {"20890720927744", "0.55"},   // 19 x 2^40, 304 degrees
  };
  for (const Case& c : cases) EXPECT_EQ(trig(2, c.angle), expected(2, c.cosine)) << c.angle;
}

TEST(Item6Trigonometric, OpenResultLineIsClosedByTheMenu) {
  // Row 1 leaves its bare number open; the menu's line end closes it.
  EXPECT_EQ(run_session("6 1 30 -1"), kBanner + kMenu + kTrigonometricRows + "Give angle in degree:\n0.5" + kMenu + kFarewell);
}
