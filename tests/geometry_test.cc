/*
 * Types scripted input into menu items 16, 17, 18 and 20 and compares the replies with the
 * expected text. The prompt constants build on one another, so a case adds just its answer or
 * error to the prompts reached by then. Tables of cases go through check, which puts the item
 * number before the input. Expected numbers follow the program's own arithmetic, cut digits
 * included, not exact values. The last test reads a whole session, where the screen-clearing
 * sequences show.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "transcript.h"

namespace {

const std::string kConversions =
    "Type of conversion:\n1.(x,y) to polar coordinates\n2.Polar to (x,y) coordinates\nGive your choices\n";
// Includes the heading written once both coordinates are read. A bad coordinate ends the dialogue
// before it, so such a case builds on kConversions instead.
const std::string kCartesian = kConversions + "Enter cartesian coordinates(x,y)\nPolar coordinates are: \n";
const std::string kPolar = kConversions + "enter r(distance from origin) and angle\n";
const std::string kVectors = "Enter the operation to be performed\n1.Scalar product\n2.Vector product\n";
const std::string kTwoVectors = kVectors + "Enter first vector(x,y,z)\nEnter second vector(x,y,z)\n";
const std::string kComplex =
    "Enter the compex no. in form a+ib(a is real part and b is imaginary part\n"
    "Which operation would you like to do?\n1.Conjugate\n2.Argument\n3.Modulus\n";
const std::string kForms =
    "In which form do you want to take out the eqn.\n1. A normal and a point is given.\n2. three points are given.\n";
const std::string kNormalPoint =
    kForms + "Give direction ratio of normal of the plane:\n"
             "Give points(x,y,z) in the form of (p1,p2,p3) through which plane is passing.\n";
const std::string kThreePoints = kForms + "Enter first point(x,y,z)\nEnter second point(x,y,z)\nEnter third point(x,y,z)\n";

// 1 + 2^-30 and 1 + 2^-29, typed exactly; see the matrix tests.
const std::string kP30 = "1.000000000931322574615478515625";
// kP30 squared is 1 + 2^-29 + 2^-60, and taking away kP29 leaves 2^-60, the 8.67362e-019 expected
// below. In double the square would round to kP29 and leave 0.
const std::string kP29 = "1.000000001862645149230957031250";

struct Case {
  std::string input;
  std::string expected;
};

void check(const std::string& item, const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(dialogue(item + "\n" + c.input), c.expected) << c.input;
}

}  // namespace

// The radius is cut to two decimals, not rounded: for 1 60 the root of 3601 is 60.008, and 60 is
// expected, not 60.01. The angle 53.438 for 3 4 fits the inverse sine of (4/3)/1.66, where the
// root of 1 + (4/3)^2 is cut from 1.667; the exact angle is 53.13. The signs then place 45.1715 in
// its quadrant, for example 360 - 45.1715 = 314.829.
TEST(Coordinates, CartesianToPolar) {
  check("16", {
                  {"1\n3 4", kCartesian + "(5,53.438)\n"},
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
                  {"3", kConversions + "Wrong choice\n"},
                  {"0", kConversions + "Wrong choice\n"},
                  {"1\n3 (4)", kConversions + "Enter cartesian coordinates(x,y)\nWrong input\n"},
              });
}

// The cosine is cut to two decimals before r multiplies it, while the sine keeps its digits: 2 45
// gives 2 x 0.7 = 1.4 beside 1.41421. The angle 1000000 is 2777 turns and 280 degrees, so its
// cosine 0.1736 becomes 0.17.
TEST(Coordinates, PolarToCartesian) {
  const std::string answer = "cartesion coordinates are:\nAnswer=";
  check("16", {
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
                  // A sine one unit beyond 1 leaves no cosine.
                  {"2\n1 89.99388", kPolar + "Are you serious???\n" + answer + "(nan,1)\n"},
                  {"2\n1 -90.0055", kPolar + "Are you serious???\n" + answer + "(nan,-1)\n"},
                  {"2\n1 x", kPolar + "Wrong input\n"},
              });
}

TEST(Coordinates, ExtremeValuesStillReturnToTheMenu) {
  // What the kernel makes of these is its own affair; the dialogue must end.
  for (const char* input : {"1\n1e-30 1e30", "1\n1e30 1e30", "2\n1 3e38", "2\n1 -3e38"}) {
    std::string answer = dialogue(std::string("16\n") + input);
    // Compares the sub-menu alone and leaves the numbers open. An answer shorter than the sub-menu
    // makes compare return nonzero, so it fails too.
    EXPECT_EQ(answer.compare(0, kConversions.size(), kConversions), 0) << input;
  }
}

// Exchanging the unit vectors turns 1k into -1k, which pins the order of the factors. The plus
// signs are fixed text, hence +-3k. An unknown choice ends silently here, while item 16 answers
// Wrong choice.
TEST(Vectors, Products) {
  check("17", {
                  {"1\n1 2 3\n4 5 6", kTwoVectors + "Scalar product is:32\n"},
                  {"2\n1 2 3\n4 5 6", kTwoVectors + "Answer=-3i+6j+-3k\n"},
                  {"2\n1 0 0 0 1 0", kTwoVectors + "Answer=0i+0j+1k\n"},
                  {"2\n0 1 0 1 0 0", kTwoVectors + "Answer=0i+0j+-1k\n"},
                  {"1\n" + kP30 + " -" + kP29 + " 0 " + kP30 + " 1 0", kTwoVectors + "Scalar product is:8.67362e-019\n"},
                  {"3", kVectors},
                  {"-1", kVectors},
                  {"1\n1 2 3 4 5 six", kTwoVectors + "Wrong input\n"},
              });
}

// Unlike the angle of item 16, the argument stays negative for 1 -1 (-45.1715, not 314.829) and
// for 0 -5, yet -1 -1 gives 225.171 in both. The modulus is cut like the radius: the root of 13 is
// 3.6056, and 3.6 is expected.
TEST(ComplexNumbers, ConjugateArgumentModulus) {
  check("18", {
                  {"3 4\n1", kComplex + "conjugate is: 3,i(-4)\n"},
                  {"3 -4\n1", kComplex + "conjugate is: 3,i(4)\n"},
                  {"3 0\n1", kComplex + "conjugate is: 3,i(-0)\n"},
                  {"3 4\n2", kComplex + "The ans is =53.438\n"},
                  {"1 1\n2", kComplex + "The ans is =45.1715\n"},
                  {"-1 1\n2", kComplex + "The ans is =134.829\n"},
                  {"-1 -1\n2", kComplex + "The ans is =225.171\n"},
                  {"1 -1\n2", kComplex + "The ans is =-45.1715\n"},
                  {"2 0\n2", kComplex + "The ans is =0\n"},
                  {"-2 0\n2", kComplex + "The ans is =180\n"},
                  {"1 60\n2", kComplex + "The ans is =89.6767\n"},
                  // On the imaginary axis.
                  {"0 5\n2", kComplex + "The ans is =90\n"},
                  {"0 -5\n2", kComplex + "The ans is =-90\n"},
                  {"0 0\n2", kComplex + "The ans is =0\n"},
                  {"3 4\n3", kComplex + "Modulus is:5\n"},
                  {"1 1\n3", kComplex + "Modulus is:1.41\n"},
                  {"2 3\n3", kComplex + "Modulus is:3.6\n"},
                  {"0 0\n3", kComplex + "Modulus is:0\n"},
                  {"3 4\n4", kComplex},
                  {"3 4\n0", kComplex},
                  // The form a+ib is not parsed: "+4" is read as b and "i" as the choice.
                  {"3+4i", kComplex + "Wrong input\n"},
                  {"3,4", "Enter the compex no. in form a+ib(a is real part and b is imaginary part\nWrong input\n"},
              });
}

// The three-point normals match the cross product of second minus first and third minus first:
// exchanging the last two points flips the sign, and points on one line give 0 throughout.
TEST(Plane, Equations) {
  check("20", {
                  {"1\n1 2 3\n1 1 1", kNormalPoint + "(1)x+(2)y+(3)z=6\n"},
                  {"1\n2 -1 0.5\n0 4 2", kNormalPoint + "(2)x+(-1)y+(0.5)z=-3\n"},
                  {"2\n1 0 0\n0 1 0\n0 0 1", kThreePoints + "(1)x+(1)y+(1)z=1\n"},
                  {"2\n0 0 0\n1 0 0\n0 1 0", kThreePoints + "(0)x+(0)y+(1)z=0\n"},
                  {"2\n1 1 1\n2 2 2\n3 3 3", kThreePoints + "(0)x+(0)y+(0)z=0\n"},
                  {"2\n0 0 0\n0 1 0\n1 0 0", kThreePoints + "(0)x+(0)y+(-1)z=0\n"},
                  // The constant is taken at the third point, not the first.
                  {"2\n1 0 0\n1 1 0\n1 0 1", kThreePoints + "(1)x+(0)y+(0)z=1\n"},
                  {"3", kForms},
                  {"1\n(1,2,3)", kForms + "Give direction ratio of normal of the plane:\nWrong input\n"},
              });
}

// Items 18 and 20 clear the screen again once the choice is read, items 16 and 17 just on entry.
// The substr call drops kForms from kNormalPoint so that the second clear can stand between them.
TEST(Geometry, ClearingPoints) {
  const std::string clear = "\x1b[H\x1b[2J";
  struct {
    const char* input;
    std::string expected;
  } cases[] = {
      {"16\n2 1 90", kPolar + "cartesion coordinates are:\nAnswer=(0,1)\n"},
      {"17\n1 1 2 3 4 5 6", kTwoVectors + "Scalar product is:32\n"},
      {"18\n3 4 3", kComplex + clear + "Modulus is:5\n"},
      {"20\n1 1 2 3 1 1 1", kForms + clear + kNormalPoint.substr(kForms.size()) + "(1)x+(2)y+(3)z=6\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> pieces = split_at_menus(run_session(std::string(c.input) + "\n-1\n", true));
    // The main menu appears before and after the item, which makes three pieces with the item's
    // dialogue in the middle. A different count must stop the test, since pieces[1] might not
    // exist.
    ASSERT_EQ(pieces.size(), 3u) << c.input;
    EXPECT_EQ(pieces[1], clear + c.expected) << c.input;
  }
}
