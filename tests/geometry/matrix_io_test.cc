// Menu item 15: the storage of typed matrices grows with the elements typed,
// never with the orders (geometry/matrix_io.cc). This program of its own
// replaces the global operator new to watch every request.
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "transcript.h"

// The largest single request made of operator new. Kept out of line, so that
// no caller sees the malloc and free inside.
namespace {
std::atomic<std::size_t> largest_request{0};
}  // namespace

__attribute__((noinline)) void* operator new(std::size_t size) {
  std::size_t seen = largest_request.load();
  while (size > seen && !largest_request.compare_exchange_weak(seen, size)) {
  }
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
#if defined(__cpp_exceptions)
  throw std::bad_alloc();
#else
  std::abort();
#endif
}
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

const std::string kOrders = "Give order of matrix 1\nGive order of matrix 2\n";

}  // namespace

TEST(Item15MatrixStorage, HugeTypedOrdersReserveNothingAndEndWithTheInput) {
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
    largest_request = 0;
    EXPECT_EQ(run_session("15\n" + c.input), kBanner + kMenu + kMatrixRows + c.expected + kFarewell) << c.input;
    EXPECT_LT(largest_request.load(), std::size_t{1} << 20) << c.input;
  }
  largest_request = 0;
  EXPECT_EQ(dialogue("15\n1\n2000000000 2000000000\n2000000000 2000000000\n1 x"),
            kMatrixRows + kOrders + "Enter matrix a\nWrong input\n");
  EXPECT_LT(largest_request.load(), std::size_t{1} << 20);
}
