// Menu item 10: the roots of a x^2 + b x + c = 0 for whole coefficients.
#include <string>

#include <gtest/gtest.h>

#include "transcript.h"

TEST(Item10QuadraticEquations, ClassifiesAndSolves) {
  struct Case {
    const char* coefficients;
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
      // b^2 - 4ac exactly, in extended precision, where double would lose its
      // last bits: 2147483647^2 - 4 x 1073741823 x 1073741824 is 1, and with
      // 2147483646 and 1073741823 twice it is 0.
      {"1073741823 2147483647 1073741824", "Real and distinct roots\nRoot1:-1Root2: -1"},
      {"1073741823 2147483646 1073741823", " Real and equal roots: -1"},
      {"1 2.5 1", "Wrong input\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dialogue(std::string("10\n") + c.coefficients), kQuadraticPrompt + c.expected) << c.coefficients;
  }
}

TEST(Item10QuadraticEquations, OpenResultLineIsClosedByTheMenu) {
  // No empty line between an open result and the next menu, one after a closed one.
  EXPECT_EQ(run_session("10\n1 -3 2\n-1\n"),
            kBanner + kMenu + kQuadraticPrompt + "Real and distinct roots\nRoot1:2Root2: 1" + kMenu + kFarewell);
}
