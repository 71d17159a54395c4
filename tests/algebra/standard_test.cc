// Menu item 2: sums, differences, products, quotients, permutations and
// combinations.
#include <string>

#include <gtest/gtest.h>

#include "transcript.h"

// Covers the six rows and the limits of the last two. Division takes the divisor first, so 4 then
// 10 gives 2.5. Permutations and combinations need n above m and m not negative; m = 0 gives 1.
// The 64-bit limit is unsigned: 67 over 33 is about 1.42e19, above 2^63 but below 2^64, and is
// answered, while 68 over 34 is refused. Likewise 20! is answered and 21! is not. Permutations
// print all their digits, combinations six significant ones.
TEST(Item2StandardCalculations, Rows) {
  struct Case {
    // The row number, then its operands, which may be parted by a blank or a line end.
    const char* input;
    const char* expected;
  } cases[] = {
      {"1\n0.1 0.2", "Enter 2 number\nSum is=0.3\n"},
      {"2\n3\n5", "Enter 2 number\nDifference is=-2\n"},
      {"3\n123456 1000", "Enter 2 number\nProduct is=1.23456e+008\n"},
      {"4\n4\n10", "Enter 2 number(divisor,dividend)\nQuotient is=2.5\n"},
      {"4\n0 1", "Enter 2 number(divisor,dividend)\nQuotient is=inf\n"},
      {"4\n0 0", "Enter 2 number(divisor,dividend)\nQuotient is=nan\n"},
      {"4\n-0.0 1", "Enter 2 number(divisor,dividend)\nQuotient is=-inf\n"},
      {"5\n5 2", "Enter 2 number(nPm)[n>m]\nanswer=20\n"},
      {"6\n5 2", "Enter 2 number(nCm)[n>m]\nAnswer=10\n"},
      {"5\n12 11", "Enter 2 number(nPm)[n>m]\nanswer=479001600\n"},
      {"6\n12 6", "Enter 2 number(nCm)[n>m]\nAnswer=924\n"},
      {"5\n7 0", "Enter 2 number(nPm)[n>m]\nanswer=1\n"},
      {"6\n7 0", "Enter 2 number(nCm)[n>m]\nAnswer=1\n"},
      {"5\n5 5", "Enter 2 number(nPm)[n>m]\nWrong input\n"},
      {"6\n5 5", "Enter 2 number(nCm)[n>m]\nWrong input\n"},
      {"6\n2 5", "Enter 2 number(nCm)[n>m]\nWrong input\n"},
      // Beyond 12 the exact answers, while they fit 64 bits.
      {"5\n20 3", "Enter 2 number(nPm)[n>m]\nanswer=6840\n"},
      {"6\n52 5", "Enter 2 number(nCm)[n>m]\nAnswer=2.59896e+006\n"},
      {"5\n20 19", "Enter 2 number(nPm)[n>m]\nanswer=2432902008176640000\n"},
      {"5\n21 20", "Enter 2 number(nPm)[n>m]\nWrong input\n"},
      {"6\n67 33", "Enter 2 number(nCm)[n>m]\nAnswer=1.42265e+019\n"},
      {"6\n68 34", "Enter 2 number(nCm)[n>m]\nWrong input\n"},
      {"6\n2147483647 1", "Enter 2 number(nCm)[n>m]\nAnswer=2.14748e+009\n"},
      {"5\n2147483647 2147483646", "Enter 2 number(nPm)[n>m]\nWrong input\n"},
      {"6\n2147483647 1073741823", "Enter 2 number(nCm)[n>m]\nWrong input\n"},
      {"5\n3 -1", "Enter 2 number(nPm)[n>m]\nWrong input\n"},
      {"6\n-1 -3", "Enter 2 number(nCm)[n>m]\nWrong input\n"},
      // Rows that do not exist write nothing at all.
      {"7", ""},
      {"0", ""},
      // A non-number ends the dialogue where it stands.
      {"x", "Wrong input\n"},
      {"1\n2 y", "Enter 2 number\nWrong input\n"},
      {"5\n4.5 2", "Enter 2 number(nPm)[n>m]\nWrong input\n"},
  };
  for (const Case& c : cases) {
    // The leading 2 picks the menu item. The list of rows comes first in every case, so expected
    // holds only what follows it.
    EXPECT_EQ(dialogue(std::string("2\n") + c.input), kStandardRows + c.expected) << c.input;
  }
}
