#ifndef SCICALC_PRECISION_DECIMAL_WRITER_H
#define SCICALC_PRECISION_DECIMAL_WRITER_H

#include <cstdint>

// Decimal digits of a binary value by the program's own code, exact in whole
// numbers: for double and the extended type in every build, so that no
// printed digit depends on the C library.
namespace precision {

// For m x 2^q, m in [2^63, 2^64): its first `count` (1 to 17) significant
// decimal digits, rounded to nearest even, into `digits` (at least count + 1
// bytes, ended by '\0'), and the decimal exponent of the first digit.
std::int64_t decimal_digits(std::uint64_t m, std::int64_t q, char* digits, int count);

}  // namespace precision

#endif
