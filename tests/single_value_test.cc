/*
 * Pins the exact text that menu items 3, 4, 5 and 11 write for given input. Each row goes through
 * dialogue(), which plays a whole session and returns only what stands between its two menus, so
 * prompts, line ends and number formatting all count in the comparison.
 */
#include <string>

#include <gtest/gtest.h>

#include "transcript.h"

TEST(SingleValue, LogarithmExponentialFactorialPower) {
  // The input is the menu choice and then the numbers it reads. In these rows a fraction is
  // dropped from a factorial's number and from an exponent: 4.5 gives 4! = 24, and 2 to the 2.5
  // gives 2 * 2 = 4 while the label still shows 2.5.
  struct Case {
    const char* input;
    const char* expected;
  } cases[] = {
      {"3\n2", "Enter no. whose logarithmic value to be calculated\nAnswer is:0.693147\n"},
      {"3\n1", "Enter no. whose logarithmic value to be calculated\nAnswer is:0\n"},
      {"3\n1000", "Enter no. whose logarithmic value to be calculated\nAnswer is:5.7013\n"},
      {"3\n1130", "Enter no. whose logarithmic value to be calculated\nAnswer is:nan\n"},
      {"3\n0", "Enter no. whose logarithmic value to be calculated\nWrong input\n"},
      {"3\n-5", "Enter no. whose logarithmic value to be calculated\nWrong input\n"},
      {"4\n1", "Enter no. whose exponential value to be calculated\nAnswer is:2.71828\n"},
      {"4\n0", "Enter no. whose exponential value to be calculated\nAnswer is:1\n"},
      {"4\n10", "Enter no. whose exponential value to be calculated\nAnswer is:12842.3\n"},
      {"4\n-10", "Enter no. whose exponential value to be calculated\nAnswer is:1342.59\n"},
      {"5\n5", "Enter no.Factorial:120\n"},
      {"5\n0", "Enter no.Factorial:1\n"},
      {"5\n4.5", "Enter no.Factorial:24\n"},
      {"5\n20", "Enter no.Factorial:2.4329e+018\n"},
      {"5\n171", "Enter no.Factorial:inf\n"},
      {"5\n1e9", "Enter no.Factorial:inf\n"},
      {"5\n-1", "Enter no.Wrong input\n"},
      {"5\nfive", "Enter no.Wrong input\n"},
      {"11\n2 10", "Enter the no.\nPower to be calculated(any Integer)\n10th power of 2 is 1024\n"},
      {"11\n2 -2", "Enter the no.\nPower to be calculated(any Integer)\n-2th power of 2 is 0.25\n"},
      {"11\n2 2.5", "Enter the no.\nPower to be calculated(any Integer)\n2.5th power of 2 is 4\n"},
      {"11\n2 0", "Enter the no.\nPower to be calculated(any Integer)\n0th power of 2 is 1\n"},
      {"11\n1.5 2e9", "Enter the no.\nPower to be calculated(any Integer)\n2e+009th power of 1.5 is inf\n"},
      {"11\n2 1e400", "Enter the no.\nPower to be calculated(any Integer)\nWrong input\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(dialogue(c.input), c.expected) << c.input;
}

// The table's 20! again, which the default of three exponent digits shows as e+018.
TEST(SingleValue, TwoDigitExponentsWhenAsked) {
  EXPECT_EQ(dialogue("5\n20", console::ExponentDigits::two), "Enter no.Factorial:2.4329e+18\n");
}
