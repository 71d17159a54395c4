// What the end of the input does, wherever it is met.
#include <string>

#include <gtest/gtest.h>

#include "transcript.h"

TEST(EndOfInput, AfterARefusedNumberTheMenuComesOnceMore) {
  const std::string log_prompt = "Enter no. whose logarithmic value to be calculated\n";
  struct Case {
    const char* input;
    std::string output;
  } cases[] = {
      // At the menu: "Wrong choice", the menu, and only its read finds the end.
      {"xyz", kBanner + kMenu + "Wrong choice\n" + kMenu + kFarewell},
      {"xyz\n", kBanner + kMenu + "Wrong choice\n" + kMenu + kFarewell},
      // In a dialogue: "Wrong input" ends it, then the menu as after any operation.
      {"3\nabc", kBanner + kMenu + log_prompt + "Wrong input\n" + kMenu + kFarewell},
      {"3\nabc\n", kBanner + kMenu + log_prompt + "Wrong input\n" + kMenu + kFarewell},
      {"3 abc 4", kBanner + kMenu + log_prompt + "Wrong input\n" + kMenu + kFarewell},
      // The end met by the dialogue's own read: no "Wrong input", no menu.
      {"3\n", kBanner + kMenu + log_prompt + kFarewell},
      {"3", kBanner + kMenu + log_prompt + kFarewell},
  };
  for (const Case& c : cases) EXPECT_EQ(run_session(c.input), c.output) << c.input;
}
