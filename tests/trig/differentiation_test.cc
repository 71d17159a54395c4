// Menu item 9: the derivative of a trigonometric function at an angle.
#include <string>

#include <gtest/gtest.h>

#include "transcript.h"

namespace {

const std::string kRows = kDifferentiationRows + "Enter value of angle\n";
const char* const kLabels[6] = {"sin'(", "cos'(", "tan'(", "sec'(", "cosec'(", "cot'("};

std::string derivative(int row, const std::string& angle) {
  return dialogue("9\n" + std::to_string(row) + "\n" + angle);
}

// Rows 1 to 3 end their line, rows 4 to 6 leave it open.
std::string expected(int row, const std::string& shown, const std::string& value) {
  return kRows + kLabels[row - 1] + shown + ")=" + value + (row <= 3 ? "\n" : "");
}

}  // namespace

TEST(Item9Differentiation, AngleByRow) {
  struct Case {
    const char* angle;
    const char* values[6];  // sin', cos', tan', sec', cosec', cot'
  } cases[] = {
      {"0", {"1", "-0", "1", "0", "-inf", "-inf"}},
      {"30", {"0.86", "-0.5", "1.35208", "0.676041", "-3.44", "-4"}},
      {"45", {"0.7", "-0.707107", "2.04082", "1.44308", "-1.4", "-2"}},
      {"60", {"0.49", "-0.866025", "4.16493", "3.60694", "-0.653333", "-1.33333"}},
      {"90", {"0", "-1", "inf", "inf", "-0", "-1"}},
      {"120", {"-0.5", "-0.866025", "4", "3.4641", "0.666667", "-1.33333"}},
      {"180", {"-1", "-0", "1", "0", "inf", "-inf"}},
      {"200", {"-0.93", "0.34202", "1.1562", "-0.395445", "7.95023", "-8.54863"}},
      {"-30", {"0.86", "0.5", "1.35208", "-0.676041", "-3.44", "-4"}},
  };
  for (const Case& c : cases) {
    for (int row = 1; row <= 6; ++row) {
      EXPECT_EQ(derivative(row, c.angle), expected(row, c.angle, c.values[row - 1])) << c.angle << " row " << row;
    }
  }
}

TEST(Item9Differentiation, TheAngleIsShownAsADouble) {
  EXPECT_EQ(derivative(2, "30.5"), expected(2, "30.5", "-0.507538"));
  EXPECT_EQ(derivative(1, "1e3"), expected(1, "1000", "0.17"));
  // Digits lost in the narrowing to single precision still show in the angle.
  EXPECT_EQ(derivative(2, "30.0000001"), expected(2, "30", "-0.5"));
  EXPECT_EQ(derivative(2, "1234567"), expected(2, "1.23457e+006", "-0.798635"));
}

TEST(Item9Differentiation, SineOneUnitAboveOne) {
  // Rows 2 and 6 use the sine alone and write no message.
  struct Case {
    const char* typed;
    const char* shown;
  } cases[] = {{"89.99388", "89.9939"}, {"90.0055", "90.0055"}};
  for (const Case& c : cases) {
    for (int row : {1, 3, 4, 5}) {
      EXPECT_EQ(derivative(row, c.typed),
                kRows + "Are you serious???\n" + kLabels[row - 1] + c.shown + ")=nan" + (row <= 3 ? "\n" : ""))
          << c.typed << " row " << row;
    }
    EXPECT_EQ(derivative(2, c.typed), expected(2, c.shown, "-1"));
    EXPECT_EQ(derivative(6, c.typed), expected(6, c.shown, "-1"));
  }
}

TEST(Item9Differentiation, OtherChoicesStillReadTheAngle) {
  for (const char* choice : {"0", "7", "-3"}) {
    EXPECT_EQ(dialogue(std::string("9\n") + choice + "\n30"), kRows) << choice;
  }
  EXPECT_EQ(dialogue("9\n1\ndeg"), kRows + "Wrong input\n");
  EXPECT_EQ(dialogue("9\nx"), kDifferentiationRows + "Wrong input\n");
}

TEST(Item9Differentiation, HugeAngles) {
  struct Case {
    const char* typed;
    const char* shown;
    const char* values[6];  // sin', cos', tan', sec', cosec', cot'
  } cases[] = {
      // 1e30 as a single lies 120 degrees past whole turns, -1e30 240 degrees.
      {"1e30", "1e+030", {"-0.5", "-0.866025", "4", "3.4641", "0.666667", "-1.33333"}},
      {"-1e30", "-1e+030", {"-0.5", "0.866025", "4", "-3.4641", "0.666667", "-1.33333"}},
      // 1e300 as a single is inf, whose sine is not a number.
      {"1e300", "1e+300", {"nan", "nan", "nan", "nan", "nan", "nan"}},
  };
  for (const Case& c : cases) {
    for (int row = 1; row <= 6; ++row) {
      EXPECT_EQ(derivative(row, c.typed), expected(row, c.shown, c.values[row - 1])) << c.typed << " row " << row;
    }
  }
}
