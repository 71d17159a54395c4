#ifndef SCICALC_CONSOLE_EXTENDED_INPUT_H
#define SCICALC_CONSOLE_EXTENDED_INPUT_H

#include "precision/extended.h"

#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED

#include <istream>

// Formatted extraction of an extended value, as `in >> long double` does it
// on x86-64: blanks skipped, the same characters taken and left, the number
// rounded to nearest even; no number gives 0, a number beyond the range the
// largest value of its sign, and both set failbit.
std::istream& operator>>(std::istream& in, extended& value);

#endif

#endif
