// Menu item 11: a number raised to the whole part of a power.
#include <string>

#include <gtest/gtest.h>

#include "transcript.h"

// The label repeats the power as typed while only its whole part is used, so 2.5 gives 2^2 = 4. A
// result beyond double is inf, but a power that is itself beyond double, 1e400, is refused.
TEST(Item11HigherPower, Dialogue) {
  const std::string prompts = "Enter the no.\nPower to be calculated(any Integer)\n";
  struct Case {
    const char* numbers;
    const char* expected;
  } cases[] = {
      {"2 10", "10th power of 2 is 1024\n"},
      {"2 -2", "-2th power of 2 is 0.25\n"},
      {"2 2.5", "2.5th power of 2 is 4\n"},
      {"2 0", "0th power of 2 is 1\n"},
      {"-2 3", "3th power of -2 is -8\n"},
      {"10 308", "308th power of 10 is 1e+308\n"},
      {"10 309", "309th power of 10 is inf\n"},
      {"1.5 2e9", "2e+009th power of 1.5 is inf\n"},
      {"2 1e400", "Wrong input\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dialogue(std::string("11\n") + c.numbers), prompts + c.expected) << c.numbers;
  }
  // A base that is not a number ends the item before the power is asked for.
  EXPECT_EQ(dialogue("11\nbase"), "Enter the no.\nWrong input\n");
}
