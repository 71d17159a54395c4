// Menu item 20: the equation of a plane.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "transcript.h"

namespace {

const std::string kNormalPoint =
    kPlaneForms + "Give direction ratio of normal of the plane:\n"
                  "Give points(x,y,z) in the form of (p1,p2,p3) through which plane is passing.\n";
const std::string kThreePoints =
    kPlaneForms + "Enter first point(x,y,z)\nEnter second point(x,y,z)\nEnter third point(x,y,z)\n";

}  // namespace

TEST(Item20Plane, Equations) {
  check_dialogues("20", {
                  {"1\n1 2 3\n1 1 1", kNormalPoint + "(1)x+(2)y+(3)z=6\n"},
                  {"1\n2 -1 0.5\n0 4 2", kNormalPoint + "(2)x+(-1)y+(0.5)z=-3\n"},
                  {"2\n1 0 0\n0 1 0\n0 0 1", kThreePoints + "(1)x+(1)y+(1)z=1\n"},
                  {"2\n0 0 0\n1 0 0\n0 1 0", kThreePoints + "(0)x+(0)y+(1)z=0\n"},
                  {"2\n1 1 1\n2 2 2\n3 3 3", kThreePoints + "(0)x+(0)y+(0)z=0\n"},
                  {"2\n0 0 0\n0 1 0\n1 0 0", kThreePoints + "(0)x+(0)y+(-1)z=0\n"},
                  {"2\n1 0 0\n1 1 0\n1 0 1", kThreePoints + "(1)x+(0)y+(0)z=1\n"},
                  // The constant is taken at the third point: at the first it would be 0. The
                  // product 1e16 x 1e16 is rounded to double in B but not in the sum.
                  {"2\n0 0 0\n1e16 1 0\n0 1 1e16", kThreePoints + "(1e+016)x+(-1e+032)y+(1e+016)z=-5.36562e+015\n"},
                  // The constant adds the products from left to right in extended
                  // precision: 2^64 + 1 rounds to 2^64, 2^64 + 2 does not.
                  {"1\n4294967296 1 4294967296\n4294967296 1 -4294967296",
                   kNormalPoint + "(4.29497e+009)x+(1)y+(4.29497e+009)z=0\n"},
                  {"1\n4294967296 2 4294967296\n4294967296 1 -4294967296",
                   kNormalPoint + "(4.29497e+009)x+(2)y+(4.29497e+009)z=2\n"},
                  {"3", kPlaneForms},
                  {"1\n(1,2,3)", kPlaneForms + "Give direction ratio of normal of the plane:\nWrong input\n"},
              });
}
