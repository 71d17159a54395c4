#ifndef SCICALC_CONSOLE_FORMAT_H
#define SCICALC_CONSOLE_FORMAT_H

#include <string>

#include "kernel/extended.h"

namespace console {

// How exponents are written: at least three digits (1e+006), or at least two.
enum class ExponentDigits { three, two };

// Reads PRINTF_EXPONENT_DIGITS: two digits only when it is set and begins with 0, 1 or 2.
ExponentDigits exponent_digits_from_environment();

// Six significant digits in the %g style, from the value's own precision.
std::string format_double(double value, ExponentDigits digits);
std::string format_extended(extended value, ExponentDigits digits);

}  // namespace console

#endif
