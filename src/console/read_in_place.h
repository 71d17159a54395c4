#ifndef SCICALC_CONSOLE_READ_IN_PLACE_H
#define SCICALC_CONSOLE_READ_IN_PLACE_H

#include "precision/extended.h"

namespace console {

// Reads a number straight from the characters [next, end), which begin with
// something other than a blank, when they hold a whole number token of a
// plain form and the character after it: a sign, then for whole numbers one
// to nine digits, for the others digits with at most one point and an
// optional exponent with digits. Then the value has the bits that formatted
// stream extraction gives, next moves just past the token, exactly as far as
// the extraction would, and the result is true. Anything else (no digit, an
// exponent without digits, a value out of range, a token reaching `end`)
// returns false and leaves next alone, for the extraction to read.
bool read_in_place(const char*& next, const char* end, int& value);
bool read_in_place(const char*& next, const char* end, float& value);
bool read_in_place(const char*& next, const char* end, double& value);
bool read_in_place(const char*& next, const char* end, extended& value);

}  // namespace console

#endif
