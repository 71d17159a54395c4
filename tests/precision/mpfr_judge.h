#ifndef SCICALC_TESTS_PRECISION_MPFR_JUDGE_H
#define SCICALC_TESTS_PRECISION_MPFR_JUDGE_H

#include <cstdint>
#include <string>

#include "precision/extended.h"

// The portable extended type's operations done again by MPFR at a precision
// of 64 bits in the format's exponent range, subnormals rounded once from the
// exact result: the reference the type is held to on every platform.
namespace judge {

using Encoding = extended::Encoding;

// a op b for op one of + - * /.
Encoding arithmetic(char op, Encoding a, Encoding b);
// The comparisons a < b, a <= b and a == b as bits 0, 1 and 2.
unsigned comparisons(Encoding a, Encoding b);
// The double and the float nearest to a, and its whole part toward zero (the
// lowest long where it does not fit, as the x87 unit stores it).
double to_double(Encoding a);
float to_float(Encoding a);
long to_long(Encoding a);
// A double or a whole number as an extended value.
Encoding from_double(double d);
Encoding from_long(long n);
Encoding from_unsigned(unsigned long n);
// The decimal `text`, rounded to nearest even.
Encoding from_decimal(const char* text);
// The first `count` significant digits of a finite non-zero value, and the
// decimal exponent of the first.
std::string digits(Encoding a, int count, long& exponent);
// Whether the exact a op b lies halfway between two neighbouring values of
// the format, subnormal ones included.
bool exact_tie(char op, Encoding a, Encoding b);

}  // namespace judge

#endif
