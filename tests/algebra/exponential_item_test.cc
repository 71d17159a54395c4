// Menu item 4: the exponential of a number.
#include <string>

#include <gtest/gtest.h>

#include "transcript.h"

// The rows for 10 and -10 hold the sum of x^k / k! for k from 0 to 10, not e^x itself, which is
// about 22026.5 for 10.
TEST(Item4Exponential, Dialogue) {
  const std::string prompt = "Enter no. whose exponential value to be calculated\n";
  struct Case {
    const char* number;
    const char* expected;
  } cases[] = {
      {"1", "Answer is:2.71828\n"},    {"0", "Answer is:1\n"},     {"10", "Answer is:12842.3\n"},
      {"-10", "Answer is:1342.59\n"},  {"e", "Wrong input\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(dialogue(std::string("4\n") + c.number), prompt + c.expected) << c.number;
}
