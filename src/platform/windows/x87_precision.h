#ifndef SCICALC_PLATFORM_WINDOWS_X87_PRECISION_H
#define SCICALC_PLATFORM_WINDOWS_X87_PRECISION_H

// The x87 unit's precision control, which decides how many significand bits
// its results are rounded to. Windows may start a program with 53 (that of
// double); the extended type needs all 64.
namespace platform {

// The significand bits the x87 unit rounds to now: 24, 53 or 64.
int x87_significand_bits();

// Sets the precision control to 64-bit significands; everything else in the
// control word (rounding, exception masks) stays as it is.
void use_64_bit_significands();

}  // namespace platform

#endif
