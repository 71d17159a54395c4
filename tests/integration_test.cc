/*
 * Runs menu item 8, which takes a row from 1 to 6 and an angle in degrees and writes the value of
 * that function's integral. The helpers integral and expected build the two sides of a comparison:
 * the reply to a row and angle, and the text around a given value. Tests with extreme angles
 * search the reply for fragments instead.
 */
#include <string>

#include <gtest/gtest.h>

#include "transcript.h"

namespace {

const std::string kRows = "Which operation you want to perform??\n1.sin\n2.cos\n3.tan\n4.sec\n5.cosec\n6.cot\n";

std::string integral(int row, const std::string& angle) {
  return dialogue("8\n" + std::to_string(row) + "\n" + angle);
}

// Row 1 asks in lower case and ends its line; rows 2 to 6 leave it open.
std::string expected(int row, const std::string& value) {
  return kRows + (row == 1 ? "give" : "Give") + " angle in degree:\nAnswer=" + value + (row == 1 ? "\n" : "");
}

}  // namespace

// Row 1 is minus the cosine cut to two decimals, so 30 gives -0.86, and the cut carries over: row
// 3 is -ln 0.86 = 0.150823. Row 6 is the logarithm of the sine's size, ln 0.5 = -0.693147. At 90,
// -5.96046e-008 fits ln(1 - 2^-24), a sine that row 2 prints as 1.
TEST(Integration, AngleByRow) {
  struct Case {
    const char* angle;
    int row;
    const char* value;
  } cases[] = {
      {"30", 1, "-0.86"},        {"30", 2, "0.5"},           {"30", 3, "0.150823"},
      {"30", 4, "0.556288"},     {"30", 5, "-1.31372"},      {"30", 6, "-0.693147"},
      {"45", 1, "-0.7"},         {"120", 1, "0.5"},          {"120", 5, "0.549306"},
      {"180", 1, "1"},           {"200", 5, "1.58637"},      {"200", 6, "-1.07289"},
      {"-30", 5, "-1.31372"},    {"0", 1, "-1"},             {"0", 3, "0"},
      {"0", 4, "0"},             {"0", 5, "nan"},            {"0", 6, "-5.89535"},
      {"90", 1, "-0"},           {"90", 2, "1"},             {"90", 3, "nan"},
      {"90", 4, "nan"},          {"90", 5, "-5.96046e-008"}, {"90", 6, "-5.96046e-008"},
      {"270", 1, "-0"},
      // The angle is narrowed to single precision before the sine and the quadrant.
      {"30.000000001", 2, "0.5"}, {"90.000000001", 1, "-0"},
      // 1e30 as a single lies 120 degrees past whole turns.
      {"1e30", 1, "0.5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(integral(c.row, c.angle), expected(c.row, c.value)) << c.angle << " row " << c.row;
  }
}

TEST(Integration, SineOneUnitAboveOne) {
  // Rows 2 and 6 take no cosine and so write no message.
  for (const char* angle : {"89.99388", "90.0055"}) {
    for (int row : {1, 3, 4, 5}) {
      std::string out = integral(row, angle);
      // The message must stand between the prompt and the answer. Searching from "degree:" on
      // avoids the differing first letter and line end of row 1.
      EXPECT_NE(out.find("degree:\nAre you serious???\nAnswer=nan"), std::string::npos) << angle << " row " << row;
    }
    EXPECT_EQ(integral(2, angle), expected(2, "1")) << angle;
    EXPECT_EQ(integral(6, angle).find("Are you serious???"), std::string::npos) << angle;
  }
}

TEST(Integration, OtherChoicesAndBadInput) {
  for (const char* choice : {"0", "7", "-1"}) EXPECT_EQ(dialogue(std::string("8\n") + choice), kRows) << choice;
  EXPECT_EQ(dialogue("8\n3\nx"), kRows + "Give angle in degree:\nWrong input\n");
}

// Requires an answer but leaves its value open; 1e300 lies beyond the single-precision range,
// -1e20 within it.
TEST(Integration, HugeAnglesEnd) {
  for (int row = 1; row <= 6; ++row) {
    EXPECT_NE(integral(row, "1e300").find("Answer="), std::string::npos) << row;
    EXPECT_NE(integral(row, "-1e20").find("Answer="), std::string::npos) << row;
  }
}

// No clear comes between the answer and the next menu, so the result stays visible; row 2 ends
// without a newline, and kMenu follows 0.5 directly.
TEST(Integration, ClearsAfterTheSubMenu) {
  const std::string clear = "\x1b[H\x1b[2J";
  EXPECT_EQ(run_session("8\n2\n30\n-1\n", true),
            clear + kBanner + kMenu + clear + kRows + clear + "Give angle in degree:\nAnswer=0.5" + kMenu + clear +
                kFarewell);
}
