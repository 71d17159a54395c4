// Menu item 15: sums, differences and products of matrices, and determinants.
#include <string>

#include <gtest/gtest.h>

#include "transcript.h"

namespace {

const std::string kOrders = "Give order of matrix 1\nGive order of matrix 2\n";
const std::string& kP30 = kOnePlus2ToMinus30;
const std::string& kP29 = kOnePlus2ToMinus29;

}  // namespace

TEST(Item15Matrices, Dialogues) {
  struct Case {
    std::string input;
    std::string expected;
  } cases[] = {
      {"1\n1 1\n1 1\n2\n3", kOrders + "Enter matrix a\nEnter matrix b\nAnswer=5 \n"},
      {"1\n2 2 2 2\n1 2 3 4\n5 6 7 8", kOrders + "Enter matrix a\nEnter matrix b\nAnswer=6 Answer=8 \nAnswer=10 Answer=12 \n"},
      {"1\n1 3 1 3\n1 2 3\n0.5 -2 -3", kOrders + "Enter matrix a\nEnter matrix b\nAnswer=1.5 Answer=0 Answer=0 \n"},
      {"1\n2 2\n2 3", kOrders + "Addition not possible\n"},
      {"1\n2 3\n3 3", kOrders + "Addition not possible\n"},
      {"2\n2 2 2 2\n3 5 7 9\n1 1 1 1",
       kOrders + "Give elements of matrix a(row wise)\nGive elements of matrix b(row wise)\n"
                 "Answer=2 Answer=4 \nAnswer=6 Answer=8 \n"},
      {"2\n1 2\n2 1", kOrders + "Subtraction not possible\n"},
      {"3\n2 2 2 2\n1 2 3 4\n5 6 7 8", kOrders + "Answer=19 Answer=22 \nAnswer=43 Answer=50 \n"},
      {"3\n2 3 3 2\n1 2 3 4 5 6\n1 2 3 4 5 6", kOrders + "Answer=22 Answer=28 \nAnswer=49 Answer=64 \n"},
      {"3\n2 2 2 3\n1 2 3 4\n1 2 3 4 5 6", kOrders + "Answer=9 Answer=12 Answer=15 \nAnswer=19 Answer=26 Answer=33 \n"},
      {"3\n2 3\n2 3", kOrders + "Matrix multiplication not possible\n"},
      // A product's entry is held in double after each term: 2^64 + 1 rounds
      // to 2^64 and the last term leaves 0, where 2^64 + 4096 is a double and
      // stays. A first term past the double range stays infinite.
      {"3\n1 3 3 1\n4294967296 1 4294967296\n4294967296 1 -4294967296", kOrders + "Answer=0 \n"},
      {"3\n1 3 3 1\n4294967296 4096 4294967296\n4294967296 1 -4294967296", kOrders + "Answer=4096 \n"},
      {"3\n1 2 2 1\n1e200 1e200\n1e200 -1e200", kOrders + "Answer=inf \n"},
      {"3\n1 2 2 1\n-" + kP29 + " " + kP30 + "\n1 " + kP30, kOrders + "Answer=8.67362e-019 \n"},
      // Orders of zero or less hold nothing; a result without entries prints nothing.
      {"1\n0 3 0 3", kOrders + "Enter matrix a\nEnter matrix b\n"},
      {"1\n3 0 3 0", kOrders + "Enter matrix a\nEnter matrix b\n"},
      {"2\n-2 -3 -2 -3", kOrders + "Give elements of matrix a(row wise)\nGive elements of matrix b(row wise)\n"},
      {"3\n2 1 1 0\n5 6", kOrders},
      {"3\n-1 2 2 2\n1 2 3 4", kOrders},
      {"3\n2 0 0 3", kOrders + "Answer=0 Answer=0 Answer=0 \nAnswer=0 Answer=0 Answer=0 \n"},
      {"3\n1 -4 -4 2", kOrders + "Answer=0 Answer=0 \n"},
      // The determinant leaves its line open.
      {"4\n1\n1 2 3 4", kDeterminantTypes + "give elements\nAnswer=-2"},
      {"4\n1\n" + kP30 + " " + kP29 + " 1 " + kP30, kDeterminantTypes + "give elements\nAnswer=8.67362e-019"},
      {"4\n2\n1 2 3 4 5 6 7 8 9", kDeterminantTypes + "Give elements\nAnswer=0"},
      // The minors of a 3 x 3 determinant in extended precision too: (1 + 2^-30)^2
      // - (1 + 2^-29) is 2^-60, 0 if a product were rounded to double.
      {"4\n2\n1 0 0\n0 " + kP30 + " " + kP29 + "\n0 1 " + kP30, kDeterminantTypes + "Give elements\nAnswer=8.67362e-019"},
      // Products past the double range cancel before the one rounding to double.
      {"4\n1\n1e200 1e200 1e200 1e200", kDeterminantTypes + "give elements\nAnswer=0"},
      {"4\n1\n1e200 0 0 1e200", kDeterminantTypes + "give elements\nAnswer=inf"},
      {"4\n2\n1 0 0 0 1 0 0 0 1", kDeterminantTypes + "Give elements\nAnswer=1"},
      {"4\n2\n2 -3 1 2 0 -1 1 4 5", kDeterminantTypes + "Give elements\nAnswer=49"},
      {"4\n3", kDeterminantTypes + "Wrong choice\n"},
      {"4\n0", kDeterminantTypes + "Wrong choice\n"},
      // Choices the sub-menu does not offer print nothing.
      {"5", ""},
      {"0", ""},
      // A non-number ends the dialogue where it stands.
      {"x", "Wrong input\n"},
      {"1\n2 x", "Give order of matrix 1\nWrong input\n"},
      {"1\n1 1 1 1\n2 y", kOrders + "Enter matrix a\nEnter matrix b\nWrong input\n"},
      {"3\n1 1 1 1\nz", kOrders + "Wrong input\n"},
      {"4\n1\n1 2 q", kDeterminantTypes + "give elements\nWrong input\n"},
      {"4\n2\n1 2 3 4 5 6 7 8 w", kDeterminantTypes + "Give elements\nWrong input\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dialogue("15\n" + c.input), kMatrixRows + c.expected) << c.input;
  }
}

// Every combination of orders of -1, 0 and 2: only the orders the operation
// compares decide whether it is possible, an order of 0 or less holds no
// element, and a result is written only when it has rows and columns, each
// entry the sum of no products (0) when the shared order holds none. Every
// element typed is 1, so that a sum's entry is 2, a difference's 0 and a
// product's the shared order.
TEST(Item15Matrices, OrdersOfZeroOrLess) {
  const int orders[] = {-1, 0, 2};
  auto elements = [](int rows, int columns) { return rows > 0 && columns > 0 ? rows * columns : 0; };
  auto ones = [](int count) {
    std::string typed;
    for (int i = 0; i < count; ++i) typed += " 1";
    return typed;
  };
  auto block = [](int rows, int columns, const std::string& entry) {
    std::string lines;
    for (int i = 0; i < rows && columns > 0; ++i) {
      for (int j = 0; j < columns; ++j) lines += "Answer=" + entry + " ";
      lines += "\n";
    }
    return lines;
  };
  for (int r1 : orders) {
    for (int c1 : orders) {
      for (int r2 : orders) {
        for (int c2 : orders) {
          // The elements are typed only where the operation reads them.
          const std::string typed =
              std::to_string(r1) + " " + std::to_string(c1) + " " + std::to_string(r2) + " " + std::to_string(c2);
          const std::string both = ones(elements(r1, c1)) + ones(elements(r2, c2));
          const bool same = r1 == r2 && c1 == c2;
          const bool chained = c1 == r2;
          EXPECT_EQ(dialogue("15\n1\n" + typed + (same ? both : "")),
                    kMatrixRows + kOrders +
                        (same ? "Enter matrix a\nEnter matrix b\n" + block(r1, c1, "2") : "Addition not possible\n"))
              << "sum of " << typed;
          EXPECT_EQ(dialogue("15\n2\n" + typed + (same ? both : "")),
                    kMatrixRows + kOrders +
                        (same ? "Give elements of matrix a(row wise)\nGive elements of matrix b(row wise)\n" +
                                    block(r1, c1, "0")
                              : "Subtraction not possible\n"))
              << "difference of " << typed;
          EXPECT_EQ(dialogue("15\n3\n" + typed + (chained ? both : "")),
                    kMatrixRows + kOrders +
                        (chained ? block(r1, c2, std::to_string(c1 > 0 ? c1 : 0))
                                 : "Matrix multiplication not possible\n"))
              << "product of " << typed;
        }
      }
    }
  }
}
