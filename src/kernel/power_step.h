#ifndef SCICALC_KERNEL_POWER_STEP_H
#define SCICALC_KERNEL_POWER_STEP_H

#include <cstdint>
#include <cstring>

#include "precision/processor.h"

// The pass of higher_power's multiplying loop, and the loop itself, open to
// the tests that compare its shortcuts with the plain passes; the fused pass
// inline, for the loops of SCICALC_FUSED_TARGET functions that take it.

// r x base formed in extended precision and stored as a double.
double extended_times(double r, double base);

// True where the processor has the fused multiply-add that fused_times needs.
bool fused_product_available();

// The same pass in double arithmetic: true, with the product in p, when it is
// proven to equal extended_times(r, base); false near a rounding midpoint and
// outside the range where the proof holds. Only where fused_product_available().
bool fused_times(double r, double base, double& p);

// extended_times(r, base), by fused_times where the processor has it and the
// product is taken.
double product_step(double r, double base);

// r multiplied by base `passes` times, each pass as extended_times.
double repeat_times(double r, double base, std::int64_t passes);

// Whether |e| < u/2 - u/2^12, u the last place of p, by the test on the bits
// in fused_product's argument below: exact for p's biased exponent from 55
// on, a little stricter at 54, false for every e below that; an infinite or
// NaN e fails it.
__attribute__((always_inline)) inline bool clear_of_midpoints(double p, double e) {
  constexpr std::uint64_t kExponent = 0x7ffULL << 52;
  constexpr std::uint64_t kMagnitude = ~(1ULL << 63);
  constexpr std::uint64_t kOffset = (54ULL << 52) - (0x3ffULL << 42);
  std::uint64_t bits;
  std::memcpy(&bits, &p, sizeof bits);
  std::uint64_t error_bits;
  std::memcpy(&error_bits, &e, sizeof error_bits);
  const std::int64_t bound = static_cast<std::int64_t>((bits & kExponent) - kOffset);
  return static_cast<std::int64_t>(error_bits & kMagnitude) < bound;
}

#if SCICALC_FUSED_PRODUCT

// Why the double product p = r x base, when accepted here, equals the
// extended step, which rounds the exact product P to 64 significant bits and
// then to 53 (the double's):
// - The fused multiply-add gives e = P - p exactly when that difference is
//   representable. It is a multiple of the product of the operands' last
//   places, each at least 2^-52 of the operand's leading power of two, so at
//   least 2^-105 of p's; with p's biased exponent 54 or more that is at least
//   2^-1074, and |e| <= u/2 needs at most 53 bits of it. p is then a normal
//   double; the extended step's rounding to double overflows only from the
//   midpoint above the largest double on, and the test below keeps P from
//   midpoints.
// - Rounding to 53 bits maps every point strictly between two neighbouring
//   53-bit midpoints to the same double. p is the nearest double to P, so P
//   lies within p +- u/2 (u the last place of p). The midpoints next to p are
//   p +- u/2, except that below a power of two p the lower one is p - u/4;
//   every one of them is a 64-bit number, and near each the 64-bit spacing is
//   u / 2^11 (u / 2^12 below a power of two).
// - If |e| < u/2 - u/2^12, P is more than half a 64-bit spacing from p +- u/2,
//   so rounding P to 64 bits, which is monotone and keeps 64-bit numbers in
//   place, does not reach either, and the second rounding gives p. Below a
//   power of two P may round to the midpoint p - u/4 itself, but that tie
//   goes to p, whose significand is even (the double below it is odd). Only
//   products within 2^-12 of a last place from a midpoint p +- u/2, and the
//   ends of the range, take the extended step.
// - The test on the bits: u/2 - u/2^12 is 1.1111111111b x 2^(b - 1077) for
//   p's biased exponent b, a double whose bits are (b - 54) x 2^52 plus
//   0x3ff x 2^42, and doubles of one sign are ordered as their bits. For
//   b = 54 the same bits stand for a value a little below the bound, which
//   only rejects more; below 54 they are negative and reject every e; an
//   infinite or NaN p gives an infinite or NaN e, larger than any bound.
SCICALC_FUSED_TARGET __attribute__((always_inline)) inline bool fused_product(double r, double base, double& p) {
  p = r * base;
  return clear_of_midpoints(p, __builtin_fma(r, base, -p));
}

// One pass of the fused product, falling back to the extended step where the
// product is not accepted.
SCICALC_FUSED_TARGET __attribute__((always_inline)) inline double fused_pass(double r, double base) {
  double p;
  if (__builtin_expect(!fused_product(r, base, p), 0)) p = extended_times(r, base);
  return p;
}

#endif

#endif
