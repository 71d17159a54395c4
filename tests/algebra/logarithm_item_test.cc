// Menu item 3: the logarithm of a positive number.
#include <string>

#include <gtest/gtest.h>

#include "transcript.h"

TEST(Item3Logarithm, Dialogue) {
  const std::string prompt = "Enter no. whose logarithmic value to be calculated\n";
  struct Case {
    const char* number;
    const char* expected;
  } cases[] = {
      {"2", "Answer is:0.693147\n"},   {"1", "Answer is:0\n"},     {"1000", "Answer is:5.7013\n"},
      {"1130", "Answer is:nan\n"},     {"0", "Wrong input\n"},     {"-5", "Wrong input\n"},
      // Negative zero is refused; the least positive number is not, and its
      // (x - 1) / (x + 1) is -1: -2 (1 + 1/3 + ... + 1/101).
      {"-0", "Wrong input\n"},         {"4.9406564584124654e-324", "Answer is:-5.89535\n"},
      {"1e-300", "Answer is:-5.89535\n"}, {"ten", "Wrong input\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(dialogue(std::string("3\n") + c.number), prompt + c.expected) << c.number;
}
