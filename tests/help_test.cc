/*
 * Checks the help item, which lists the topics, reads a number and writes one line of text for it.
 * One test compares chosen topics and the error replies in full, another walks through the numbers
 * 2 to 20 and checks how each text starts and that it is a single line. The last looks at the
 * whole session for screen clearing.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "transcript.h"

namespace {

// The list starts at 2 because 1 is the help item itself; asking for topic 1 is therefore a wrong
// choice.
const std::string kTopicList =
    "Which topic you want to search??\n"
    "\n"
    "2.Standard calculations\n3.Logarithmic\n4.Exponential\n5.Factorial\n6.Trigonometric\n"
    "7.Inverse trigonometric\n8.Integration\n9.Differentiation\n10.Quadratic equations\n"
    "11.Higher power of any no.\n12.Conversion of c-digits\n13.Conversion of units\n14.Physical constants\n"
    "15.Operation on Matrices\n16.Conversion of coordinates\n17.Operations on vectors\n"
    "18.operations on complex numbers\n19.square root\n20.equation of plane\n"
    "\n";

}  // namespace

// Numbers just outside 2 to 20, negative ones and the largest 32-bit int get Wrong choice, while a
// word that is not a number gets Wrong input. The leading spaces of topics 8 and 9 are part of the
// expected text.
TEST(Help, Topics) {
  struct Case {
    const char* topic;
    const char* expected;
  } cases[] = {
      {"2",
       "Standard Calculations : It involves general mathematical operations such as "
       "addition,subtraction,multiplication and division.\n"},
      {"5",
       "Factorial : The factorial operation is encountered in many areas of mathematics, notably in "
       "combinatorics, algebra, and mathematical analysis. \n"},
      {"8",
       " Integration : The operation of calculating the area between the curve of a function on the x-axis or "
       "y-axis.\n"},
      {"9",
       " Differentiation : The derivative of a function of a real variable measures the sensitivity to change of "
       "a quantity.\n"},
      {"14",
       "Physical Constants : This fuction carries information about several physical constants used in day to "
       "day life.\n"},
      {"18",
       "Operations on complex nos. : This Function takes out modulus, conjugate and argument of any given complex "
       "no.\n"},
      {"20", "Equation of a Plane: this function can determine the equation of a plane having several properties.\n"},
      {"1", "Wrong choice\n"},
      {"0", "Wrong choice\n"},
      {"-3", "Wrong choice\n"},
      {"21", "Wrong choice\n"},
      {"2147483647", "Wrong choice\n"},
      {"help", "Wrong input\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dialogue(std::string("1\n") + c.topic), kTopicList + c.expected) << c.topic;
  }
}

TEST(Help, EachTopicUnderItsNumber) {
  const char* starts[] = {"Standard Calculations :", "Logarithmic :", "Exponential :", "Factorial :",
                          "Trignometric :", "Inverse Trigonometric :", " Integration :", " Differentiation :",
                          "Quadratic Equations :", "Higher power of Any no. :", "Conversion Of Digits :",
                          "Conversion of units :", "Physical Constants :", "Operations on matrices :",
                          "Conversion of coordinates :", "Operations on vectors :", "Operations on complex nos. :",
                          "Square root :", "Equation of a Plane:"};
  // Topic 2 is the first entry of starts, hence the index topic - 2; the order of the array must
  // follow the numbers in the list.
  for (int topic = 2; topic <= 20; ++topic) {
    std::string answer = dialogue("1\n" + std::to_string(topic));
    EXPECT_EQ(answer.compare(0, kTopicList.size(), kTopicList), 0) << topic;
    // The min keeps substr within range: a start beyond the end would throw instead of reporting a
    // failed comparison.
    std::string text = answer.substr(std::min(answer.size(), kTopicList.size()));
    EXPECT_EQ(text.rfind(starts[topic - 2], 0), 0u) << topic << ": " << text;
    // The first newline must be the last character. An empty text would pass here, as npos equals
    // size() - 1 wrapped around, but the check above rejects it.
    EXPECT_EQ(text.find('\n'), text.size() - 1) << topic;
  }
}

// The single clear comes on entry, so the topic list stays on the screen above the text.
TEST(Help, ScreenIsNotClearedByTheItem) {
  const std::string clear = "\x1b[H\x1b[2J";
  std::vector<std::string> pieces = split_at_menus(run_session("1\n3\n-1\n", true));
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[1], clear + kTopicList + "Logarithmic : It takes out log value of any real +ve number.\n");
}
