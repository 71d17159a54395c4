// Menu item 1: the topic list and the description of each topic.
#include <string>

#include <gtest/gtest.h>

#include "transcript.h"

// The texts are compared character by character, so spellings such as "Trignometric" and "fuction"
// belong to the expected output, and correcting them here alone makes the test fail.
TEST(Item1Help, EveryTopicInFull) {
  // Topics 8 and 9 begin with a blank and topic 5 ends with one.
  const char* const texts[19] = {
      "Standard Calculations : It involves general mathematical operations such as "
      "addition,subtraction,multiplication and division.",
      "Logarithmic : It takes out log value of any real +ve number.",
      "Exponential : Logarithmic scales reduce wide-ranging quantities to smaller scopes.",
      "Factorial : The factorial operation is encountered in many areas of mathematics, notably in "
      "combinatorics, algebra, and mathematical analysis. ",
      "Trignometric : It includes 6 ratios of sides of a right angled triangle i.e. sin,cos,tan,cot,cosec and sec.",
      "Inverse Trigonometric : This function can take out a specific value of angle if given a value of any ratio.",
      " Integration : The operation of calculating the area between the curve of a function on the x-axis or "
      "y-axis.",
      " Differentiation : The derivative of a function of a real variable measures the sensitivity to change of a "
      "quantity.",
      "Quadratic Equations : This Function takes out the root of any quadratic function.",
      "Higher power of Any no. : This function is to calculate higher power of any real number.",
      "Conversion Of Digits : This function converts one form of no. to another form i.e. decimal to "
      "binary,binary to hexadecimal etc...",
      "Conversion of units : This function converts one type of physical units to other types of Physical Units.",
      "Physical Constants : This fuction carries information about several physical constants used in day to day "
      "life.",
      "Operations on matrices : This function involves addition, subtraction and multiplication of matrices.",
      "Conversion of coordinates : This Function helps in changing the coordinates from cartesian to polar form and "
      "vice versa.",
      "Operations on vectors : This Function involves Dot and Cross product of 2 vectors.",
      "Operations on complex nos. : This Function takes out modulus, conjugate and argument of any given complex "
      "no.",
      "Square root : This Function takes out square root of any positive real no.",
      "Equation of a Plane: this function can determine the equation of a plane having several properties.",
  };
  // The array starts at topic 2, so topic 2 takes texts[0] and topic 20 takes texts[18]. The
  // bounds and the array's size must change together: with fewer than 19 texts the code still
  // compiles, but the last entries are null pointers.
  for (int topic = 2; topic <= 20; ++topic) {
    // Each topic gets its own dialogue, and EXPECT_EQ lets the loop go on after a mismatch, with
    // the topic number in the message.
    EXPECT_EQ(dialogue("1\n" + std::to_string(topic)), kHelpTopics + texts[topic - 2] + "\n") << topic;
  }
}

TEST(Item1Help, NumbersWithoutATopic) {
  // 1 and 21 lie just outside the topics 2 to 20; the others are zero, a negative number and the
  // largest 32-bit int.
  for (const char* topic : {"1", "0", "-3", "21", "2147483647"}) {
    // The std::string is needed because two C strings cannot be joined with +.
    EXPECT_EQ(dialogue(std::string("1\n") + topic), kHelpTopics + "Wrong choice\n") << topic;
  }
  // A word that is no number gets a different message from a number without a topic.
  EXPECT_EQ(dialogue("1\nhelp"), kHelpTopics + "Wrong input\n");
}
