// Menu item 5: the factorial of a number that is not negative.
#include <string>

#include <gtest/gtest.h>

#include "transcript.h"

TEST(Item5Factorial, Dialogue) {
  // The number is typed on the prompt's own line.
  struct Case {
    const char* number;
    const char* expected;
  } cases[] = {
      {"5", "Factorial:120\n"},         {"0", "Factorial:1\n"},     {"4.5", "Factorial:24\n"},
      {"20", "Factorial:2.4329e+018\n"}, {"171", "Factorial:inf\n"}, {"1e9", "Factorial:inf\n"},
      {"-1", "Wrong input\n"},          {"-0.5", "Wrong input\n"},  {"five", "Wrong input\n"},
      // Negative zero is not below 0; the least negative number is.
      {"-0", "Factorial:1\n"},         {"-4.9406564584124654e-324", "Wrong input\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dialogue(std::string("5\n") + c.number), std::string("Enter no.") + c.expected) << c.number;
  }
}

TEST(Item5Factorial, TwoDigitExponentsWhenAsked) {
  EXPECT_EQ(dialogue("5\n20", console::ExponentDigits::two), "Enter no.Factorial:2.4329e+18\n");
}
