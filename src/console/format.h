#ifndef SCICALC_CONSOLE_FORMAT_H
#define SCICALC_CONSOLE_FORMAT_H

#include <cstddef>
#include <string>

#include "precision/extended.h"

namespace console {

// How exponents are written: at least three digits (1e+006), or at least two.
enum class ExponentDigits { three, two };

// Reads PRINTF_EXPONENT_DIGITS: two digits only when it is set and begins with 0, 1 or 2.
ExponentDigits exponent_digits_from_environment();

// Room enough for any number put_double or put_extended writes.
constexpr std::size_t kNumberRoom = 64;

// Writes the value at `out` with six significant digits in the %g style, from
// the value's own precision, and returns the end of what it wrote.
char* put_double(char* out, double value, ExponentDigits digits);
char* put_extended(char* out, extended value, ExponentDigits digits);

// The same, as a string.
std::string format_double(double value, ExponentDigits digits);
std::string format_extended(extended value, ExponentDigits digits);

}  // namespace console

#endif
