// Menu item 17: the scalar and vector products of two vectors.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "transcript.h"

namespace {

const std::string kTwoVectors = kVectorsRows + "Enter first vector(x,y,z)\nEnter second vector(x,y,z)\n";
const std::string& kP30 = kOnePlus2ToMinus30;
const std::string& kP29 = kOnePlus2ToMinus29;

}  // namespace

TEST(Item17Vectors, Products) {
  check_dialogues("17", {
                  {"1\n1 2 3\n4 5 6", kTwoVectors + "Scalar product is:32\n"},
                  {"2\n1 2 3\n4 5 6", kTwoVectors + "Answer=-3i+6j+-3k\n"},
                  {"2\n1 0 0 0 1 0", kTwoVectors + "Answer=0i+0j+1k\n"},
                  {"2\n0 1 0 1 0 0", kTwoVectors + "Answer=0i+0j+-1k\n"},
                  {"1\n" + kP30 + " -" + kP29 + " 0 " + kP30 + " 1 0", kTwoVectors + "Scalar product is:8.67362e-019\n"},
                  // The scalar product adds from left to right in extended precision:
                  // 2^64 + 1 rounds to 2^64 (65 bits) and the last product takes it to
                  // 0, while 2^64 + 2 is exact and leaves 2 (in double it would be 0).
                  {"1\n4294967296 1 4294967296\n4294967296 1 -4294967296", kTwoVectors + "Scalar product is:0\n"},
                  {"1\n4294967296 2 4294967296\n4294967296 1 -4294967296", kTwoVectors + "Scalar product is:2\n"},
                  // Rounded to double once, at the end: the largest double and 2^970 make
                  // the midpoint to 2^1024, which rounds to even, past the range; with
                  // 2^969 the sum stays below it. Products past the double range cancel.
                  {"1\n1.7976931348623157e308 99895953610111751404211111353381321783955140565279076827493022708011895642232499843849795298031743077114461795885011932654335221737225129801285632 0\n1 99895953610111751404211111353381321783955140565279076827493022708011895642232499843849795298031743077114461795885011932654335221737225129801285632 0", kTwoVectors + "Scalar product is:inf\n"},
                  {"1\n1.7976931348623157e308 99895953610111751404211111353381321783955140565279076827493022708011895642232499843849795298031743077114461795885011932654335221737225129801285632 0\n1 49947976805055875702105555676690660891977570282639538413746511354005947821116249921924897649015871538557230897942505966327167610868612564900642816 0", kTwoVectors + "Scalar product is:1.79769e+308\n"},
                  {"1\n1e200 1e200 0\n1e200 -1e200 0", kTwoVectors + "Scalar product is:0\n"},
                  // (2^30 + 1)^2 - 2^30 (2^30 + 2) = 1, in extended precision; in double
                  // the first product loses its last bit and i would be 0.
                  {"2\n0 1073741825 1073741824\n0 1073741826 1073741825", kTwoVectors + "Answer=1i+0j+0k\n"},
                  {"3", kVectorsRows},
                  {"-1", kVectorsRows},
                  {"1\n1 2 3 4 5 six", kTwoVectors + "Wrong input\n"},
              });
}
