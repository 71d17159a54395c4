// Menu item 12: binary, octal and hexadecimal to decimal, and decimal to binary.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "transcript.h"

namespace {

const std::string kBinaryPrompts = "Enter the length of binary:\nDigits should contain only 0 or 1\n";

std::string repeat(const std::string& piece, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += piece;
  return all;
}

struct Case {
  std::string entry;     // what is typed after the sub-menu choice
  std::string expected;  // what follows the prompts
};

// Runs conversion `choice` of the sub-menu on every case; `prompts` precede each answer.
void check(const char* choice, const std::string& prompts, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(dialogue(std::string("12\n") + choice + "\n" + c.entry), kBasesRows + prompts + c.expected)
        << "conversion " << choice << ", entry " << c.entry;
  }
}

}  // namespace

TEST(Item12NumberBases, SignedBinary) {
  check("1", kBinaryPrompts,
        {
            {"4 1 1 1 1", "Answer is: -1\n"},
            {"4 1 0 0 0", "Answer is: -8\n"},
            {"4\n1\n0\n1\n1", "Answer is: -5\n"},
            {"4 0 1 0 1", "Answer is: 5\n"},
            {"1 1", "Answer is: -1\n"},
            {"1 0", "Answer is: 0\n"},
            // A first digit other than 1 is a non-negative sign and weighs nothing.
            {"3 2 1 1", "Answer is: 3\n"},
            {"3 0 -1 1", "Answer is: -1\n"},
            // Digits other than 0 and 1 are not flipped but weighted as they stand.
            {"3 1 2 0", "Answer is: -6\n"},
            // The negative answer is a double with six significant digits.
            {"21 1" + repeat(" 0", 20), "Answer is: -1.04858e+006\n"},
            {"54 1" + repeat(" 0", 53), "Answer is: -9.0072e+015\n"},
            // The non-negative sum is exact over all 64 bits.
            {"64 0" + repeat(" 1", 63), "Answer is: 9223372036854775807\n"},
            {"66 0 1" + repeat(" 0", 64), "Wrong input\n"},
        });
}

TEST(Item12NumberBases, UnsignedBinary) {
  check("2", kBinaryPrompts,
        {
            {"4 1 0 1 1", "Answer is: 11\n"},
            {"1 2", "Answer is: 2\n"},
            {"2 -1 0", "Answer is: -2\n"},
            {"31" + repeat(" 1", 31), "Answer is: 2147483647\n"},
            {"40" + repeat(" 1", 40), "Answer is: 1099511627775\n"},
            {"64" + repeat(" 1", 64), "Answer is: 18446744073709551615\n"},
            {"65 1" + repeat(" 0", 64), "Wrong input\n"},
            {"64 2" + repeat(" 0", 63), "Wrong input\n"},
            {"64 -1" + repeat(" 0", 63), "Answer is: -9223372036854775808\n"},
            {"64 -2" + repeat(" 0", 63), "Wrong input\n"},
            // Leading zeros far above 64 places weigh nothing.
            {"100" + repeat(" 0", 99) + " 1", "Answer is: 1\n"},
            // Digits typed together are one number: 1011 is the first digit.
            {"4 1011 0 0 0", "Answer is: 8088\n"},
        });
}

TEST(Item12NumberBases, DecimalToBinary) {
  const std::string prompt = "Enter the decimal number\n";
  check("3", prompt,
        {
            {"10", "1010"},
            {"2", "10"},
            {"3", "11"},
            {"2147483647", repeat("1", 31)},
            // 0 and 1 never bring the quotient to 1, so all hundred places are printed.
            {"1", repeat("0", 99) + "1"},
            {"0", repeat("0", 100)},
            // A negative number: a minus sign, then what its magnitude prints.
            {"-10", "-1010"},
            {"-1", "-" + repeat("0", 99) + "1"},
            {"-2147483648", "-1" + repeat("0", 31)},
            {"2147483648", "Wrong input\n"},
        });
}

TEST(Item12NumberBases, OctalAndHexadecimal) {
  check("4", "Give an octal number : \n",
        {
            {"17", "Answer: 15"},
            {"777", "Answer: 511"},
            {"-17", "Answer: -15"},
            {"19", "Answer: 17"},
            {"0", "Answer: 0"},
            {"2147483647", "Answer: 295602087"},
            {"-2147483648", "Answer: -295602088"},
        });
  check("5", "Give an hexadecimal number(0x is understood) : \n",
        {
            {"10", "Answer: 16"},
            {"255", "Answer: 597"},
            {"-10", "Answer: -16"},
            {"79999999", "Answer: 2040109465"},
            {"80000000", "Answer: 2147483648"},
            {"2147483647", "Answer: 142929835591"},
            {"-2147483648", "Answer: -142929835592"},
        });
}

TEST(Item12NumberBases, HexadecimalLetterStaysForTheMenu) {
  std::vector<std::string> pieces = split_at_menus(run_session("12\n5\n1A\n-1\n"));
  ASSERT_EQ(pieces.size(), 4u);
  EXPECT_EQ(pieces[1], kBasesRows + "Give an hexadecimal number(0x is understood) : \nAnswer: 1");
  EXPECT_EQ(pieces[2], "Wrong choice\n");
}

TEST(Item12NumberBases, SubMenuAndBadInput) {
  for (const char* choice : {"0", "6", "-1"}) EXPECT_EQ(dialogue(std::string("12\n") + choice), kBasesRows) << choice;
  EXPECT_EQ(dialogue("12\nbinary"), kBasesRows + "Wrong input\n");
  EXPECT_EQ(dialogue("12\n4\nseventeen"), kBasesRows + "Give an octal number : \nWrong input\n");
  // A non-number among the digits ends the dialogue with no answer.
  EXPECT_EQ(dialogue("12\n2\n3 1 x"), kBasesRows + kBinaryPrompts + "Wrong input\n");
  // A length below 1 is refused before the advice, and no digit is read: the
  // -1 that follows still reaches the menu.
  for (const char* choice : {"1", "2"}) {
    for (const char* length : {"0", "-4"}) {
      EXPECT_EQ(dialogue(std::string("12\n") + choice + "\n" + length),
                kBasesRows + "Enter the length of binary:\nWrong input\n")
          << choice << " " << length;
    }
  }
}

TEST(Item12NumberBases, HugeLengthAllocatesOnlyWhatIsTyped) {
  // The input ends after three of two thousand million digits. The same as a
  // process of limited address space: tests/platform/posix/address_space_test.cc.
  EXPECT_EQ(split_at_menus(run_session("12\n2\n2000000000\n1 0 1"))[1], kBasesRows + kBinaryPrompts + kFarewell);
}
