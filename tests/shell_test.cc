#include <string>

#include <gtest/gtest.h>

#include "transcript.h"

TEST(Shell, BannerMenuAndFarewell) {
  EXPECT_EQ(run_session("-1\n"), kBanner + kMenu + kFarewell);
}

TEST(Shell, NumbersOutsideTheTableAreWrongChoices) {
  for (const char* entry : {"0", "21", "-2", "2147483647", "-2147483648"}) {
    EXPECT_EQ(run_session(std::string(entry) + "\n-1\n"),
              kBanner + kMenu + "Wrong choice\n" + kMenu + kFarewell)
        << entry;
  }
}

TEST(Shell, ANonNumberAtTheMenuIsAWrongChoiceAndItsLineIsDropped) {
  // "abc 3" is one bad line: the 3 on it is discarded with it.
  EXPECT_EQ(run_session("abc 3\n-1\n"), kBanner + kMenu + "Wrong choice\n" + kMenu + kFarewell);
  // A number too large for 32 bits reads as no number at all.
  EXPECT_EQ(run_session("99999999999\n-1\n"), kBanner + kMenu + "Wrong choice\n" + kMenu + kFarewell);
  // A decimal point ends the choice; ".5" is then no number.
  EXPECT_EQ(run_session("0.5\n-1\n"),
            kBanner + kMenu + "Wrong choice\n" + kMenu + "Wrong choice\n" + kMenu + kFarewell);
}

TEST(Shell, EndOfInputEndsWithTheFarewell) {
  EXPECT_EQ(run_session(""), kBanner + kMenu + kFarewell);
  EXPECT_EQ(run_session("   \n\n"), kBanner + kMenu + kFarewell);
  EXPECT_EQ(run_session("21"), kBanner + kMenu + "Wrong choice\n" + kMenu + kFarewell);
  EXPECT_EQ(run_session("xyz"), kBanner + kMenu + "Wrong choice\n" + kMenu + kFarewell);
  // Inside a dialogue: nothing is computed from the missing numbers.
  EXPECT_EQ(run_session("2\n1\n5"), kBanner + kMenu +
                                        "1.Addition\n2.Subtraction\n3.Multiplication\n4.Division\n"
                                        "5.Permutation\n6.Combination\nEnter the operation to be performed"
                                        "Enter 2 number\n" +
                                        kFarewell);
}

TEST(Shell, TerminalGetsClearingSequences) {
  const std::string clear = "\x1b[H\x1b[2J";
  EXPECT_EQ(run_session("0\n-1\n", true),
            clear + kBanner + kMenu + clear + "Wrong choice\n" + kMenu + clear + kFarewell);
  // At the end of input the screen is cleared before the farewell.
  EXPECT_EQ(run_session("", true), clear + kBanner + kMenu + clear + kFarewell);
}

TEST(Shell, NumbersTypedAheadAreConsumedInOrder) {
  EXPECT_EQ(run_session("3 100 3 2 -1"),
            kBanner + kMenu + "Enter no. whose logarithmic value to be calculated\nAnswer is:4.55891\n" + kMenu +
                "Enter no. whose logarithmic value to be calculated\nAnswer is:0.693147\n" + kMenu + kFarewell);
}
