// sq_root finds its whole part a bit at a time and takes its accumulated
// tenths and hundredths from tables; it must give the bits of the search as
// defined: the whole part by bisection, then the steps accumulated one by
// one. On random values of every size it takes the grid search for, and on
// squares of whole numbers, tenths and hundredths and their neighbours
// (fewer with the portable extended type).
#include <cmath>
#include <cstdint>
#include <cstring>

#include <gtest/gtest.h>

#include "bits.h"
#include "random.h"
#include "precision/extended.h"
#include "kernel/numeric.h"

namespace {

#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED
constexpr int kRandom = 20000;  // the portable type's steps are slow
constexpr int kSquares = 3000;
#else
constexpr int kRandom = 600000;
constexpr int kSquares = 100000;
#endif

using u128 = unsigned __int128;

std::uint64_t bisected_root(u128 n) {
  std::uint64_t low = 0;
  std::uint64_t high = UINT64_MAX >> 31;  // above every root of n < 2^64
  while (low < high) {
    std::uint64_t mid = low + (high - low) / 2 + 1;
    if (static_cast<u128>(mid) * mid <= n) {
      low = mid;
    } else {
      high = mid - 1;
    }
  }
  return low;
}

// The search for 0 <= x < 2^52, as defined.
double defined_search(double x) {
  extended w = 0;
  if (x >= 1) {
    std::uint64_t j = bisected_root(static_cast<std::uint64_t>(x));
    if (static_cast<double>(static_cast<u128>(j) * j) == x) return static_cast<double>(j);
    w = static_cast<extended>(j);
  }
  const extended target = x;
  double d1 = 0;
  for (;;) {
    extended g = w + d1;
    extended next = g + 0.1;
    if (g * g < target && next * next > target) break;
    if (g * g >= target) return static_cast<double>(g);
    d1 = static_cast<double>(static_cast<extended>(d1) + 0.1);
  }
  double d2 = 0;
  for (;;) {
    extended h = (w + d1) + d2;
    extended next = h + 0.01;
    if (h * h < target && next * next > target) return static_cast<double>(h);
    if (h * h >= target) return static_cast<double>(h);
    d2 = static_cast<double>(static_cast<extended>(d2) + 0.01);
  }
}

void expect_defined(double x) {
  ASSERT_EQ(bits_of(sq_root(x)), bits_of(defined_search(x))) << std::hexfloat << x;
}

// A double in [0, 1) with 53 random bits.
double unit(Random& random) { return static_cast<double>(random.next() >> 11) / 9007199254740992.0; }

}  // namespace

TEST(SqRootSearch, RandomValuesOfEverySize) {
  Random random{0xcbbb9d5dc1059ed8ULL};
  for (int i = 0; i < kRandom; ++i) {
    const int kind = i % 4;
    double x = kind == 0   ? unit(random)
               : kind == 1 ? unit(random) * 1e6
               : kind == 2 ? std::ldexp(unit(random), static_cast<int>(random.next() % 52))
                           : std::ldexp(1 + unit(random), static_cast<int>(random.next() % 50));
    expect_defined(x);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST(SqRootSearch, SquaresOfTheGridAndTheirNeighbours) {
  Random random{0x629a292a367cd507ULL};
  for (int i = 0; i < kSquares; ++i) {
    const double whole = static_cast<double>(random.next() % (i % 2 == 0 ? 1000 : 60000000));
    const double grid = whole + static_cast<double>(random.next() % 100) / 100;
    for (double root : {whole, grid}) {
      const double square = root * root;
      expect_defined(square);
      expect_defined(std::nextafter(square, 0.0));
      expect_defined(std::nextafter(square, 1e300));
    }
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// Below 1 the whole part is 0 and the searches pass through steps of 0: the
// squares of every tenth and hundredth below 1 and their neighbours, zeros,
// subnormals and the values next to 1.
TEST(SqRootSearch, BelowOne) {
  for (int k = 0; k < 100; ++k) {
    const double root = static_cast<double>(k) / 100;
    const double square = root * root;
    for (double x : {square, std::nextafter(square, 0.0), std::nextafter(square, 1.0)}) expect_defined(x);
    if (::testing::Test::HasFatalFailure()) return;
  }
  for (double x : {0.0, -0.0, 4.9e-324, 2.2250738585072014e-308, 1e-300, 1e-5, 0.0099999, 0.01, 0.1, 0.5,
                   std::nextafter(1.0, 0.0)}) {
    expect_defined(x);
  }
}
