// Menu item 19: the square root of a number.
#include <string>

#include <gtest/gtest.h>

#include "transcript.h"

TEST(Item19SquareRoot, RootsCutToHundredths) {
  struct Case {
    const char* input;
    const char* expected;
  } cases[] = {
      {"16", "Square root of 16 is 4\n"},
      {"2", "Square root of 2 is 1.41\n"},
      {"0.25", "Square root of 0.25 is 0.49\n"},
      {"68.89", "Square root of 68.89 is 8.3\n"},
      // The square of the grid point 10.86 equals the number: the search stops there.
      {"117.9396", "Square root of 117.94 is 10.86\n"},
      {"123456789", "Square root of 1.23457e+008 is 11111.1\n"},
      {"-4", "Are you serious???\nSquare root of -4 is nan\n"},
      {"1e10", "Square root of 1e+010 is 100000\n"},
      {"1e308", "Square root of 1e+308 is 1e+154\n"},
      {"abc", "Wrong input\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dialogue(std::string("19\n") + c.input), std::string("Enter the number\n") + c.expected) << c.input;
  }
}

TEST(Item19SquareRoot, LongTokenAcrossTheEdgeOfAnInputBlock) {
  // 1024 in 44 characters, its middle at the end of the first 64 KiB of input.
  const std::string token = "1024.000000000000000000000000000000000000000";
  const std::string choice = "19\n";
  const std::string blanks(65536 - choice.size() - token.size() / 2, ' ');
  EXPECT_EQ(dialogue(choice + blanks + token), "Enter the number\nSquare root of 1024 is 32\n");
}
