// Menu item 18: conjugate, argument and modulus of a complex number.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "transcript.h"

TEST(Item18ComplexNumbers, ConjugateArgumentModulus) {
  check_dialogues("18", {
                  {"3 4\n1", kComplexRows + "conjugate is: 3,i(-4)\n"},
                  {"3 -4\n1", kComplexRows + "conjugate is: 3,i(4)\n"},
                  {"3 0\n1", kComplexRows + "conjugate is: 3,i(-0)\n"},
                  {"3 4\n2", kComplexRows + "The ans is =53.438\n"},
                  {"1 1\n2", kComplexRows + "The ans is =45.1715\n"},
                  {"-1 1\n2", kComplexRows + "The ans is =134.829\n"},
                  {"-1 -1\n2", kComplexRows + "The ans is =225.171\n"},
                  {"1 -1\n2", kComplexRows + "The ans is =-45.1715\n"},
                  {"2 0\n2", kComplexRows + "The ans is =0\n"},
                  {"-2 0\n2", kComplexRows + "The ans is =180\n"},
                  {"1 60\n2", kComplexRows + "The ans is =89.6767\n"},
                  // On the imaginary axis.
                  {"0 5\n2", kComplexRows + "The ans is =90\n"},
                  {"0 -5\n2", kComplexRows + "The ans is =-90\n"},
                  {"0 0\n2", kComplexRows + "The ans is =0\n"},
                  // b / a is held in extended precision, past the double range;
                  // t^2 + 1 is narrowed to double for its root: for the double below
                  // 2^512 it stays finite and the quotient is about 1, the arcsine of
                  // 1; for 2^512, and for 1e310, it is inf and the quotient 0.
                  {"1 1.3407807929942596e154\n2", kComplexRows + "The ans is =89.6767\n"},
                  {"1 1.3407807929942597e154\n2", kComplexRows + "The ans is =0\n"},
                  {"1e-300 1e10\n2", kComplexRows + "The ans is =0\n"},
                  {"-1e-300 1e10\n2", kComplexRows + "The ans is =180\n"},
                  {"3 4\n3", kComplexRows + "Modulus is:5\n"},
                  {"1 1\n3", kComplexRows + "Modulus is:1.41\n"},
                  {"2 3\n3", kComplexRows + "Modulus is:3.6\n"},
                  {"0 0\n3", kComplexRows + "Modulus is:0\n"},
                  {"3 4\n4", kComplexRows},
                  {"3 4\n0", kComplexRows},
                  // The form a+ib is not parsed: "+4" is read as b and "i" as the choice.
                  {"3+4i", kComplexRows + "Wrong input\n"},
                  {"3,4", "Enter the compex no. in form a+ib(a is real part and b is imaginary part\nWrong input\n"},
              });
}
