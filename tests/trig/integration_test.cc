// Menu item 8: the antiderivative of a trigonometric function at an angle.
#include <string>

#include <gtest/gtest.h>

#include "transcript.h"

namespace {

std::string integral(int row, const std::string& angle) {
  return dialogue("8\n" + std::to_string(row) + "\n" + angle);
}

// Row 1 asks in lower case and ends its line; rows 2 to 6 leave it open.
std::string expected(int row, const std::string& value) {
  return kIntegrationRows + (row == 1 ? "give" : "Give") + " angle in degree:\nAnswer=" + value + (row == 1 ? "\n" : "");
}

}  // namespace

TEST(Item8Integration, AngleByRow) {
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
      // 1 - s * s is formed in double: at this small angle it is not 1, and the
      // cosine magnitude is 0.99.
      {"0.00001", 1, "-0.99"},   {"0.00001", 2, "1.74533e-007"}, {"0.00001", 3, "0.0100503"},
      {"0.00001", 4, "0.0100505"}, {"0.00001", 5, "nan"},        {"0.00001", 6, "-5.89532"},
      // 1e30 as a single lies 120 degrees past whole turns.
      {"1e30", 1, "0.5"},
      // -1e20 as a single lies 88 degrees past whole turns.
      {"-1e20", 1, "-0.03"},     {"-1e20", 2, "0.999391"},    {"-1e20", 3, "3.50624"},
      {"-1e20", 4, "4.18733"},   {"-1e20", 5, "-0.0301681"},  {"-1e20", 6, "-0.000609345"},
      // 1e300 as a single is inf, whose sine is not a number.
      {"1e300", 1, "nan"},       {"1e300", 2, "nan"},         {"1e300", 3, "nan"},
      {"1e300", 4, "nan"},       {"1e300", 5, "nan"},         {"1e300", 6, "nan"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(integral(c.row, c.angle), expected(c.row, c.value)) << c.angle << " row " << c.row;
  }
}

TEST(Item8Integration, SineOneUnitAboveOne) {
  // Rows 2 and 6 take no cosine and so write no message.
  for (const char* angle : {"89.99388", "90.0055"}) {
    for (int row : {1, 3, 4, 5}) {
      EXPECT_EQ(integral(row, angle), kIntegrationRows + (row == 1 ? "give" : "Give") +
                                          " angle in degree:\nAre you serious???\nAnswer=nan" + (row == 1 ? "\n" : ""))
          << angle << " row " << row;
    }
    EXPECT_EQ(integral(2, angle), expected(2, "1")) << angle;
    EXPECT_EQ(integral(6, angle), expected(6, "1.19209e-007")) << angle;
  }
}

TEST(Item8Integration, OtherChoicesAndBadInput) {
  for (const char* choice : {"0", "7", "-1"}) EXPECT_EQ(dialogue(std::string("8\n") + choice), kIntegrationRows) << choice;
  EXPECT_EQ(dialogue("8\n3\nx"), kIntegrationRows + "Give angle in degree:\nWrong input\n");
}
