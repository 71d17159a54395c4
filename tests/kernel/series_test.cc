// The kernel's truncated series of e to the x and of the logarithm
// (kernel/series.cc).
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "kernel/numeric.h"

TEST(Exponential, ElevenTerms) {
  struct Case {
    double x, expected;
  } cases[] = {
      {0, 1},
      {1, 2.7182818011463845},
      {-1, 0.3678794642857144},
      {2, 7.388994708994708},
      {5, 146.38060102513225},
  };
  for (const Case& c : cases) EXPECT_EQ(exponential(c.x), c.expected) << c.x;
}

// The values were worked out apart from the program, in exact rational
// arithmetic rounded to 64 and 53 bits where the series stores its values:
// each power by repeated multiplication, each term and sum as described in
// kernel/numeric.h.
TEST(Logarithm, FiftyOneOddTerms) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double x, expected;
  } cases[] = {
      {1, 0},
      {2, 0.6931471805599451},
      {0.5, -0.6931471805599451},
      {10, 2.3025850929342657},
      {100, 4.558907615978995},
      {1e-300, -5.895351677147834},
      {0.001, -5.7013014776506905},
      {0.08, -2.525728639769544},
      {0.3, -1.2039728043259355},
      {0.999, -0.0010005003335835344},
      {1.5, 0.40546510810816444},
      {3, 1.098612288668109},
      {7.77, 2.0502701643794317},
      {25, 3.2188444936866816},
      {1000, 5.701301477650683},
      // (x + 1)^101 overflows above about 1126.27: the last term falls to 0.
      {1126, 5.722065755427535},
      {1127, 5.705660166448608},
      // Above about 1128.27 both powers of the last term overflow: inf / inf.
      {1128.5, nan},
      {1130, nan},
      {5e3, nan},
      {1e300, nan},
      // No check of its own: 0 sums -1 / b, and negative numbers run unchanged.
      {0, -5.895351677147834},
      {-0.5, -3.4530977753849336e+46},
      {-1, -inf},
      {-3, 6.73957412607811e+28},
  };
  for (const Case& c : cases) {
    if (std::isnan(c.expected)) {
      EXPECT_TRUE(std::isnan(logarithm(c.x))) << c.x;
    } else {
      EXPECT_EQ(logarithm(c.x), c.expected) << c.x;
    }
  }
}
