/*
 * Drives two menu items, 19 for square roots and 10 for quadratics, by feeding typed input through
 * the transcript helpers and comparing the printed text exactly. Tables hold the input after the
 * menu choice and the text after the prompt; the last test checks a whole session.
 */
#include <string>

#include <gtest/gtest.h>

#include "transcript.h"

namespace {
const std::string kAsk =
    "Quadratic equation should be of form a(x*x)+b(x)+c\nGive the value of a,b and c respectively\n";
}

TEST(SquareRootItem, RootsCutToHundredths) {
  struct Case {
    const char* input;
    // Roots are cut, not rounded: 1.41421 gives 1.41, and 0.25 is expected to print 0.49.
    const char* expected;
  } cases[] = {
      {"16", "Square root of 16 is 4\n"},
      {"2", "Square root of 2 is 1.41\n"},
      {"0.25", "Square root of 0.25 is 0.49\n"},
      {"68.89", "Square root of 68.89 is 8.3\n"},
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

TEST(QuadraticItem, ClassifiesAndSolves) {
  struct Case {
    const char* coefficients;
    // Root1 takes the plus sign, and the discriminant's root is cut too: for 1 1 -1, 2.236 becomes
    // 2.23, so (-1 + 2.23) / 2 = 0.615. A zero leading coefficient still divides, giving nan or
    // -inf.
    const char* expected;
  } cases[] = {
      {"1 -3 2", "Real and distinct roots\nRoot1:2Root2: 1"},
      {"1 2 1", " Real and equal roots: -1"},
      {"1 0 1", "Imaginary roots\n"},
      {"2 -4 2", " Real and equal roots: 1"},
      {"-1 0 4", "Real and distinct roots\nRoot1:-2Root2: 2"},
      {"1 -5 6", "Real and distinct roots\nRoot1:3Root2: 2"},
      {"1 1 -1", "Real and distinct roots\nRoot1:0.615Root2: -1.615"},
      {"0 2 1", "Real and distinct roots\nRoot1:nanRoot2: -inf"},
      {"0 0 5", " Real and equal roots: nan"},
      {"2147483647 2147483647 -2147483648", "Real and distinct roots\nRoot1:0.618034Root2: -1.61803"},
      {"1 2.5 1", "Wrong input\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dialogue(std::string("10\n") + c.coefficients), kAsk + c.expected) << c.coefficients;
  }
}

// Needs the full session, since the dialogue comparisons above contain no menu text.
TEST(QuadraticItem, OpenResultLineIsClosedByTheMenu) {
  // No empty line between an open result and the next menu, one after a closed one.
  EXPECT_EQ(run_session("10\n1 -3 2\n-1\n"),
            kBanner + kMenu + kAsk + "Real and distinct roots\nRoot1:2Root2: 1" + kMenu + kFarewell);
}
