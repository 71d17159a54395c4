#ifndef SCICALC_TESTS_PRECISION_EXTENDED_CASES_H
#define SCICALC_TESTS_PRECISION_EXTENDED_CASES_H

#include <cstdint>
#include <string>

// Random operations of every kind the calculator does in extended precision,
// each done by the portable extended type, by MPFR and, where long double is
// the 80-bit format (x86-64), by the x87 unit, and the results compared bit
// for bit. Case i of a kind depends on the kind and i alone, so any range of
// cases can be checked on its own.
namespace cases {

enum class Kind {
  addition,
  subtraction,
  multiplication,
  division,
  comparisons,
  conversions_in,    // from float, double and whole numbers
  conversions_out,   // to float, double and whole numbers
  decimal_reads,     // from_decimal and stream extraction
  decimal_digits,    // decimal_digits and six-digit formatting
};

// What a range of cases found.
struct Tally {
  std::uint64_t cases = 0;
  std::uint64_t off_judge = 0;    // results other than MPFR's
  std::uint64_t off_native = 0;   // results other than the x87 unit's
  std::uint64_t subnormal = 0;    // subnormal results
  std::uint64_t overflow = 0;     // finite operands, infinite result
  std::uint64_t ties = 0;         // exact results halfway between two values
  std::uint64_t tie_checks = 0;   // cases looked at for ties
  std::uint64_t digest = 0;       // of the portable type's results, in order
  std::uint64_t native_digest = 0;  // of the x87 unit's, where it is compared
  std::string failures;           // the first few differences
};

// Whether long double is the 80-bit format, to compare with.
bool native();

// Cases first to first + count - 1 of `kind`; for the arithmetic kinds every
// `tie_every`-th case is also looked at for an exact tie.
Tally check(Kind kind, std::uint64_t first, std::uint64_t count, int tie_every);

}  // namespace cases

#endif
