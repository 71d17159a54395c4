// A product whose shared order is 0 or less: every entry is the empty sum 0,
// and the block written in ready-made pieces must read as the entries written
// one at a time, at and around the size of a piece.
#include <string>

#include <gtest/gtest.h>

#include "transcript.h"

TEST(Item15ZeroBlock, ReadsAsEntriesWrittenOneByOne) {
  const std::string orders = "Operation to be done-\n1.Matrix addition\n2.Matrix subtraction\n"
                             "3.Matrix multiplication\n4.Determinant\n"
                             "Give order of matrix 1\nGive order of matrix 2\n";
  for (int rows : {1, 3}) {
    for (int columns : {1, 2, 4095, 4096, 4097, 8191, 8192, 8193, 12289}) {
      for (int shared : {0, -5}) {
        std::string row;
        for (int j = 0; j < columns; ++j) row += "Answer=0 ";
        row += "\n";
        std::string expected = orders;
        for (int i = 0; i < rows; ++i) expected += row;
        const std::string input = "15\n3\n" + std::to_string(rows) + " " + std::to_string(shared) + "\n" +
                                  std::to_string(shared) + " " + std::to_string(columns);
        EXPECT_EQ(dialogue(input), expected) << rows << " x " << shared << " by " << shared << " x " << columns;
      }
    }
  }
}
