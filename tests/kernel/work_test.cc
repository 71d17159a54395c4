// A stop asked for ends the long loops early; they publish how far they are.
#include "kernel/work.h"

#include <gtest/gtest.h>

#include "kernel/numeric.h"

TEST(Work, TheLongPowerLoopsStopAtTheFirstLookAndCountTheirPasses) {
  // Without a stop the passes are counted to the end.
  // One call after the other: the counts are those of the last.
  const double before = higher_power(2, 999);
  EXPECT_EQ(higher_power(2, 1000), before * 2);
  EXPECT_EQ(work::total.load(), 1000);
  EXPECT_EQ(work::done.load(), 1000);
  // Both loops, each of about 2^31 passes, end after their first block, and
  // say that they were stopped.
  work::stop_asked = 1;
  for (double exponent : {-2147483646.0, 2147483646.0}) {
    higher_power(1.0000001, exponent);
    EXPECT_EQ(work::total.load(), 2147483646) << exponent;
    EXPECT_GT(work::done.load(), 0) << exponent;
    EXPECT_LE(work::done.load(), 1024) << exponent;
    EXPECT_EQ(work::stop, 1) << exponent;
    work::stop = 0;
  }
  work::stop_asked = 0;
}
