// The menu loop: banner, dispatch, wrong choices, the end of input, and where
// every item's dialogue clears the screen.
#include <string>

#include <gtest/gtest.h>

#include "transcript.h"

TEST(Menu, BannerMenuAndFarewell) {
  EXPECT_EQ(run_session("-1\n"), kBanner + kMenu + kFarewell);
}

TEST(Menu, NumbersOutsideTheTableAreWrongChoices) {
  for (const char* entry : {"0", "21", "-2", "2147483647", "-2147483648"}) {
    EXPECT_EQ(run_session(std::string(entry) + "\n-1\n"),
              kBanner + kMenu + "Wrong choice\n" + kMenu + kFarewell)
        << entry;
  }
}

TEST(Menu, ANonNumberAtTheMenuIsAWrongChoiceAndItsLineIsDropped) {
  // "abc 3" is one bad line: the 3 on it is discarded with it.
  EXPECT_EQ(run_session("abc 3\n-1\n"), kBanner + kMenu + "Wrong choice\n" + kMenu + kFarewell);
  // A number too large for 32 bits reads as no number at all.
  EXPECT_EQ(run_session("99999999999\n-1\n"), kBanner + kMenu + "Wrong choice\n" + kMenu + kFarewell);
  // A decimal point ends the choice; ".5" is then no number.
  EXPECT_EQ(run_session("0.5\n-1\n"),
            kBanner + kMenu + "Wrong choice\n" + kMenu + "Wrong choice\n" + kMenu + kFarewell);
}

TEST(Menu, EndOfInputEndsWithTheFarewell) {
  EXPECT_EQ(run_session(""), kBanner + kMenu + kFarewell);
  EXPECT_EQ(run_session("   \n\n"), kBanner + kMenu + kFarewell);
  EXPECT_EQ(run_session("21"), kBanner + kMenu + "Wrong choice\n" + kMenu + kFarewell);
  // Inside a dialogue: nothing is computed from the missing numbers.
  EXPECT_EQ(run_session("2\n1\n5"), kBanner + kMenu + kStandardRows + "Enter 2 number\n" + kFarewell);
}

TEST(Menu, NumbersTypedAheadAreConsumedInOrder) {
  EXPECT_EQ(run_session("3 100 3 2 -1"),
            kBanner + kMenu + "Enter no. whose logarithmic value to be calculated\nAnswer is:4.55891\n" + kMenu +
                "Enter no. whose logarithmic value to be calculated\nAnswer is:0.693147\n" + kMenu + kFarewell);
}

TEST(Menu, TerminalIsClearedAtStartAndAfterEachOperationIsChosen) {
  EXPECT_EQ(run_session("19\n4\n-1\n", true), kClear + kBanner + kMenu + kClear +
                                                 "Enter the number\nSquare root of 4 is 2\n" + kMenu + kClear +
                                                 kFarewell);
  // A wrong choice and the end of input leave the last answer on the screen.
  EXPECT_EQ(run_session("19\n4\n0\n", true), kClear + kBanner + kMenu + kClear +
                                                "Enter the number\nSquare root of 4 is 2\n" + kMenu +
                                                "Wrong choice\n" + kMenu + kFarewell);
}

// Every item at a terminal: the menu loop clears after the choice, and the
// items that clear again do it at one point of their dialogue only.
TEST(Menu, WhereEachItemClearsTheScreen) {
  struct Case {
    const char* input;
    std::string expected;  // between the two menus, the loop's own clearing first
  } cases[] = {
      {"1\n3", kClear + kHelpTopics + "Logarithmic : It takes out log value of any real +ve number.\n"},
      {"2\n1\n0.1 0.2", kClear + kStandardRows + kClear + "Enter 2 number\nSum is=0.3\n"},
      {"3\n2", kClear + "Enter no. whose logarithmic value to be calculated\nAnswer is:0.693147\n"},
      {"4\n1", kClear + "Enter no. whose exponential value to be calculated\nAnswer is:2.71828\n"},
      {"5\n5", kClear + "Enter no.Factorial:120\n"},
      {"6\n2\n30", kClear + kTrigonometricRows + kClear + "Give angle in degree:\nAnswer=0.86\n"},
      {"7\n1\n0.5", kClear + kInverseRows + "Enter the number\n" + kClear + "The ans is= 30\n"},
      {"8\n2\n30", kClear + kIntegrationRows + kClear + "Give angle in degree:\nAnswer=0.5"},
      {"9\n4\n30", kClear + kDifferentiationRows + "Enter value of angle\nsec'(30)=0.676041"},
      {"10\n1 -3 2", kClear + kQuadraticPrompt + "Real and distinct roots\nRoot1:2Root2: 1"},
      {"11\n2 10", kClear + "Enter the no.\nPower to be calculated(any Integer)\n10th power of 2 is 1024\n"},
      {"12\n4\n17", kClear + kBasesRows + kClear + "Give an octal number : \nAnswer: 15"},
      {"13\n9\n2", kClear + kUnitsRows + "enter the value\n" + kClear + "acre-m^2\n8092\n"},
      {"14\n16", kClear + kConstantsRows + kClear + "Faraday constant (F) is 96485.341\n"},
      {"15\n4\n1\n1 2 3 4", kClear + kMatrixRows + kClear + kDeterminantTypes + "give elements\nAnswer=-2"},
      {"16\n2\n1 90",
       kClear + kCoordinatesRows + "enter r(distance from origin) and angle\ncartesion coordinates are:\nAnswer=(0,1)\n"},
      {"17\n1\n1 2 3\n4 5 6",
       kClear + kVectorsRows + "Enter first vector(x,y,z)\nEnter second vector(x,y,z)\nScalar product is:32\n"},
      {"18\n3 4\n3", kClear + kComplexRows + kClear + "Modulus is:5\n"},
      {"19\n16", kClear + "Enter the number\nSquare root of 16 is 4\n"},
      {"20\n1\n1 2 3\n1 1 1",
       kClear + kPlaneForms + kClear +
           "Give direction ratio of normal of the plane:\n"
           "Give points(x,y,z) in the form of (p1,p2,p3) through which plane is passing.\n(1)x+(2)y+(3)z=6\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(dialogue_at_terminal(c.input), c.expected) << "item " << c.input;
}
