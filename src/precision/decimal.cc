// The portable extended type's decimal reading and digit writing, by the
// program's one reader and writer.
#include "precision/extended.h"

#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED

#include <cstring>

#include "precision/decimal_reader.h"
#include "precision/decimal_writer.h"

// Reading goes the program's one way for every type (precision/decimal_reader.h).
extended extended::from_decimal(const char* text) { return from_decimal(text, text + std::strlen(text)); }

extended extended::from_decimal(const char* first, const char* last) { return precision::read_extended(first, last); }

extended extended::from_decimal_by_whole_numbers(const char* first, const char* last) {
  return precision::read_extended_exactly(first, last);
}

std::int64_t extended::decimal_digits(char* digits, int count) const {
  int biased = 0;
  const std::uint64_t m = normalised(*this, biased);
  return precision::decimal_digits(m, biased - 16446, digits, count);  // m x 2^q, m in [2^63, 2^64)
}

#endif
