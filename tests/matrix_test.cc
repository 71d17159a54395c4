/*
 * Drives menu item 15, the matrix operations, with typed sessions and compares the complete
 * printed text. Replacement global allocation functions record the largest single request in an
 * atomic counter shared by the whole test program. The dialogue cases ignore that counter. The
 * huge-order test sets it to zero before each session and reads it straight afterwards, so a
 * result covers one run.
 */
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "transcript.h"

// The largest single request made of operator new, so that a test can show
// that storage was never sized from a typed order. Kept out of line, so that
// no caller sees the malloc and free inside.
namespace {
// Constant-initialized, so it is ready before the strings below, whose constructors may already
// allocate.
std::atomic<std::size_t> largest_request{0};
}  // namespace

__attribute__((noinline)) void* operator new(std::size_t size) {
  std::size_t seen = largest_request.load();
  // A failed exchange reloads seen, so the size is compared again with the newer maximum. With
  // seen 100 and size 300, if another thread stores 500 first, seen becomes 500 and the loop ends
  // without lowering it.
  while (size > seen && !largest_request.compare_exchange_weak(seen, size)) {
  }
  // malloc(0) may return null, which would look like exhaustion here, so an empty request takes
  // one byte.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Both forms of delete must release with free, because the replaced operator new takes its storage
// from malloc.
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

const std::string kOperations =
    "Operation to be done-\n1.Matrix addition\n2.Matrix subtraction\n3.Matrix multiplication\n4.Determinant\n";
const std::string kOrders = "Give order of matrix 1\nGive order of matrix 2\n";
const std::string kTypes = "Type of matrix\n1. 2x2\n2. 3x3\n";

// 1 + 2^-30 and 1 + 2^-29, typed exactly: (1 + 2^-30)^2 - (1 + 2^-29) is 2^-60,
// which survives only when each product is added in extended precision.
const std::string kP30 = "1.000000000931322574615478515625";
// The square is 1 + 2^-29 + 2^-60, which needs 61 significant bits. Rounded to a double's 53 it
// equals this value and the difference would print as 0 instead of 8.67362e-019.
const std::string kP29 = "1.000000001862645149230957031250";

}  // namespace

TEST(Matrices, Dialogues) {
  struct Case {
    std::string input;
    // Text after the list of operations. For orders 2 3 3 2 the first entry is 1*1 + 2*3 + 3*5 =
    // 22.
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
      {"4\n1\n1 2 3 4", kTypes + "give elements\nAnswer=-2"},
      {"4\n1\n" + kP30 + " " + kP29 + " 1 " + kP30, kTypes + "give elements\nAnswer=8.67362e-019"},
      {"4\n2\n1 2 3 4 5 6 7 8 9", kTypes + "Give elements\nAnswer=0"},
      {"4\n2\n1 0 0 0 1 0 0 0 1", kTypes + "Give elements\nAnswer=1"},
      {"4\n2\n2 -3 1 2 0 -1 1 4 5", kTypes + "Give elements\nAnswer=49"},
      {"4\n3", kTypes + "Wrong choice\n"},
      {"4\n0", kTypes + "Wrong choice\n"},
      // Choices the sub-menu does not offer print nothing.
      {"5", ""},
      {"0", ""},
      // A non-number ends the dialogue where it stands.
      {"x", "Wrong input\n"},
      {"1\n2 x", "Give order of matrix 1\nWrong input\n"},
      {"1\n1 1 1 1\n2 y", kOrders + "Enter matrix a\nEnter matrix b\nWrong input\n"},
      {"3\n1 1 1 1\nz", kOrders + "Wrong input\n"},
      {"4\n1\n1 2 q", kTypes + "give elements\nWrong input\n"},
      {"4\n2\n1 2 3 4 5 6 7 8 w", kTypes + "Give elements\nWrong input\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dialogue("15\n" + c.input), kOperations + c.expected) << c.input;
  }
}

TEST(Matrices, ScreenIsClearedAfterTheOperationIsChosen) {
  const std::string clear = "\x1b[H\x1b[2J";
  std::vector<std::string> pieces = split_at_menus(run_session("15\n4\n1\n1 2 3 4\n-1\n", true));
  // Must stop the test on failure, since the next line indexes the vector.
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[1], clear + kOperations + clear + kTypes + "give elements\nAnswer=-2");
}

// Here the input runs out in the middle of a matrix, which ends the session with the farewell and
// no complaint.
TEST(Matrices, HugeTypedOrdersReserveNothingAndEndWithTheInput) {
  struct Case {
    std::string input;
    std::string expected;
  } cases[] = {
      {"1\n2000000000 2000000000\n2000000000 2000000000\n1.5 2.5", kOrders + "Enter matrix a\n"},
      {"2\n2147483647 2147483647 2147483647 2147483647\n1",
       kOrders + "Give elements of matrix a(row wise)\n"},
      {"3\n2000000000 1\n1 2000000000\n1 2 3", kOrders},
      {"3\n1 2000000000\n2000000000 1", kOrders},
      // 65536 x 65536 elements: a count in 32 bits would wrap to none.
      {"1\n65536 65536 65536 65536\n1 2", kOrders + "Enter matrix a\n"},
  };
  for (const Case& c : cases) {
    // The counter keeps a running maximum, so without this reset an earlier, larger request would
    // be charged to this case.
    largest_request = 0;
    EXPECT_EQ(run_session("15\n" + c.input), kBanner + kMenu + kOperations + c.expected + kFarewell) << c.input;
    // The bound of 1 MiB applies to one request, not to the total. Even one byte for each of
    // 2000000000 elements would exceed it about 1900 times.
    EXPECT_LT(largest_request.load(), std::size_t{1} << 20) << c.input;
  }
  largest_request = 0;
  // The same huge orders, ended by a non-number instead of the end of input, must report it just
  // as small matrices do.
  EXPECT_EQ(dialogue("15\n1\n2000000000 2000000000\n2000000000 2000000000\n1 x"),
            kOperations + kOrders + "Enter matrix a\nWrong input\n");
  EXPECT_LT(largest_request.load(), std::size_t{1} << 20);
}
