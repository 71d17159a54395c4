// The kernel's square root, cut down to hundredths (kernel/sqroot.cc).
#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "console/console.h"
#include "kernel/numeric.h"

namespace {

// Runs sq_root with the console bound to a string, so its message can be seen.
double root_with_output(double x, std::string& written) {
  std::istringstream in;
  std::ostringstream out;
  console::attach({&in, &out, false, console::ExponentDigits::three});
  double r = sq_root(x);
  written = out.str();
  return r;
}

}  // namespace

TEST(SqRoot, GridSearchDownToHundredths) {
  struct Case {
    double x, expected;
  } cases[] = {
      {0, 0},          {0.00009, 0},   {0.0001, 0.01},  {0.01, 0.09999999999999999},
      {0.04, 0.19},    {0.25, 0.49},   {0.5, 0.7},      {0.64, 0.7999999999999999},
      {0.75, 0.86},    {0.81, 0.8999999999999999},      {1, 1},
      {1.21, 1.09},    {1.44, 1.19},   {2.25, 1.49},    {2, 1.41},
      {3, 1.73},       {4, 2},         {6.25, 2.49},    {10, 3.16},
      {99, 9.94},      {100, 10},      {2147395600, 46340},
      // Searches that rounding carries past the root stop at the grid point.
      {6.4516, 2.54},  {68.89, 8.3},   {14.8996, 3.86},
      // A grid point whose square equals the argument is the root.
      {117.9396, 10.86},
      // 11111.11 as the double nearest the grid point (11111 + 0.1) + 0.01.
      {123456789, 11111.11},
  };
  for (const Case& c : cases) {
    std::string written;
    EXPECT_EQ(root_with_output(c.x, written), c.expected) << c.x;
    EXPECT_EQ(written, "");
  }
}

TEST(SqRoot, BeyondTheThirtyTwoBitSearch) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(sq_root(1e10), 100000);
  EXPECT_EQ(sq_root(4294967296.0), 65536);
  EXPECT_EQ(sq_root(inf), inf);
  // The same grid search on the whole part found directly.
  EXPECT_EQ(sq_root(3e9), 54772.25);
  // From a whole part of 2^52 on the whole part itself is the answer, rounded
  // to double: the whole root of 3 x 2^200 is 2195635245840476761639769790215.
  EXPECT_EQ(sq_root(std::ldexp(1.0, 104)), std::ldexp(1.0, 52));
  EXPECT_EQ(sq_root(std::ldexp(3.0, 200)), 0x1.bb67ae8584caap+100);
  EXPECT_EQ(sq_root(1e300), 1e150);
  EXPECT_EQ(sq_root(std::numeric_limits<double>::max()), 1.3407807929942596e154);
  EXPECT_EQ(sq_root(1e40), 1e20);
}

TEST(SqRoot, NegativeAndNotANumber) {
  std::string written;
  EXPECT_TRUE(std::isnan(root_with_output(-4, written)));
  EXPECT_EQ(written, "Are you serious???\n");
  EXPECT_TRUE(std::isnan(root_with_output(std::nan(""), written)));
  EXPECT_EQ(written, "");
  EXPECT_EQ(root_with_output(-0.0, written), 0);
  EXPECT_EQ(written, "");
}

