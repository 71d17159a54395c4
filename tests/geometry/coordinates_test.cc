// Menu item 16: cartesian to polar coordinates and back.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "transcript.h"

namespace {

const std::string kCartesian = kCoordinatesRows + "Enter cartesian coordinates(x,y)\nPolar coordinates are: \n";
const std::string kPolar = kCoordinatesRows + "enter r(distance from origin) and angle\n";

}  // namespace

TEST(Item16Coordinates, CartesianToPolar) {
  check_dialogues("16", {
                  {"1\n3 4", kCartesian + "(5,53.438)\n"},
                  // x^2 + y^2 is rounded to single precision before its root: for
                  // 2^64 - 2^40, the float below 2^64, it stays below the largest
                  // float; for 2^64 it is 2^128, past it.
                  {"1\n18446742974197923840 0", kCartesian + "(1.84467e+019,0)\n"},
                  {"1\n18446744073709551616 0", kCartesian + "(inf,0)\n"},
                  {"1\n1 1", kCartesian + "(1.41,45.1715)\n"},
                  {"1\n-1 -1", kCartesian + "(1.41,225.171)\n"},
                  {"1\n1 -1", kCartesian + "(1.41,314.829)\n"},
                  {"1\n-1 1", kCartesian + "(1.41,134.829)\n"},
                  {"1\n2 0", kCartesian + "(2,0)\n"},
                  {"1\n-2 0", kCartesian + "(2,180)\n"},
                  {"1\n1 60", kCartesian + "(60,89.6767)\n"},
                  {"1\n1 100", kCartesian + "(100,89.6767)\n"},
                  {"1\n1 -60", kCartesian + "(60,270.323)\n"},
                  // On the y-axis.
                  {"1\n0 5", kCartesian + "(5,90)\n"},
                  {"1\n0 -5", kCartesian + "(5,270)\n"},
                  {"1\n-0 -3", kCartesian + "(3,270)\n"},
                  {"1\n0 0", kCartesian + "(0,0)\n"},
                  // Squares beyond the single-precision range; t = y / x infinite.
                  {"1\n1e30 1e30", kCartesian + "(inf,45.1715)\n"},
                  {"1\n1e-30 1e30", kCartesian + "(inf,nan)\n"},
                  {"3", kCoordinatesRows + "Wrong choice\n"},
                  {"0", kCoordinatesRows + "Wrong choice\n"},
                  {"1\n3 (4)", kCoordinatesRows + "Enter cartesian coordinates(x,y)\nWrong input\n"},
              });
}


TEST(Item16Coordinates, PolarToCartesian) {
  const std::string answer = "cartesion coordinates are:\nAnswer=";
  check_dialogues("16", {
                  {"2\n1 30", kPolar + answer + "(0.86,0.5)\n"},
                  {"2\n1 120", kPolar + answer + "(-0.5,0.866025)\n"},
                  {"2\n1 180", kPolar + answer + "(-1,0)\n"},
                  {"2\n1 90", kPolar + answer + "(0,1)\n"},
                  {"2\n1 270", kPolar + answer + "(0,-1)\n"},
                  {"2\n2 45", kPolar + answer + "(1.4,1.41421)\n"},
                  {"2\n1 200", kPolar + answer + "(-0.93,-0.34202)\n"},
                  {"2\n1 400", kPolar + answer + "(0.76,0.642788)\n"},
                  // Negative and large angles take the cosine's sign from the angle modulo 360.
                  {"2\n1 -120", kPolar + answer + "(-0.5,-0.866025)\n"},
                  {"2\n1 -200", kPolar + answer + "(-0.93,0.34202)\n"},
                  {"2\n1 -270", kPolar + answer + "(0,1)\n"},
                  {"2\n1 1000000", kPolar + answer + "(0.17,-0.984808)\n"},
                  {"2\n1 999820", kPolar + answer + "(-0.17,0.984808)\n"},
                  // 3e38 as a single is 152 (mod 360), exactly.
                  {"2\n1 3e38", kPolar + answer + "(-0.88,0.469472)\n"},
                  {"2\n1 -3e38", kPolar + answer + "(-0.88,-0.469472)\n"},
                  // A sine one unit beyond 1 leaves no cosine.
                  {"2\n1 89.99388", kPolar + "Are you serious???\n" + answer + "(nan,1)\n"},
                  {"2\n1 -90.0055", kPolar + "Are you serious???\n" + answer + "(nan,-1)\n"},
                  {"2\n1 x", kPolar + "Wrong input\n"},
              });
}
