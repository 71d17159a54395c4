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
                  {"3", kVectorsRows},
                  {"-1", kVectorsRows},
                  {"1\n1 2 3 4 5 six", kTwoVectors + "Wrong input\n"},
              });
}
