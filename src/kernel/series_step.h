#ifndef SCICALC_KERNEL_SERIES_STEP_H
#define SCICALC_KERNEL_SERIES_STEP_H

#include <cstdint>

#include "kernel/power_step.h"
#include "precision/extended.h"
#include "precision/positive.h"

// The terms of the exponential and the logarithm added to their sums, open to
// the tests that compare their shortcuts with the plain steps.

// sum + t for doubles, formed in extended precision and stored as a double.
inline double extended_sum(double sum, double t) {
  return static_cast<double>(static_cast<extended>(sum) + static_cast<extended>(t));
}

// The same in double arithmetic: true, with it in `next`, where proven the
// same. next = sum + t is the double nearest the exact sum S, and e = S - next,
// which the two-sum below gives exactly (a rounded sum's error is a double
// whenever the sum is finite), places S against the midpoints beside next:
// by the argument of the fused product (kernel/power_step.h), with e in place
// of the product's error, |e| < u/2 - u/2^12 means that rounding S to 64 bits
// and then to 53 gives next. An infinite or NaN sum makes e NaN.
__attribute__((always_inline)) inline bool quick_sum(double sum, double t, double& next) {
  next = sum + t;
  const double t_part = next - sum;
  const double e = (sum - (next - t_part)) + (t - t_part);
  return clear_of_midpoints(next, e);
}

// The exponential's term: sum + p / f, the quotient stored as a double, each
// step in extended precision.
inline double extended_exp_term(double sum, double p, double f) {
  return extended_sum(sum, static_cast<double>(static_cast<extended>(p) / static_cast<extended>(f)));
}

// sum + p / (b x q), each step in extended precision, stored as a double.
inline double extended_log_term(double sum, double p, double q, double b) {
  const extended t = static_cast<extended>(p) / (static_cast<extended>(b) * static_cast<extended>(q));
  return static_cast<double>(static_cast<extended>(sum) + t);
}

#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED

// |x| as the type converts it, a positive normal extended value (a double's
// subnormals are normal in the wider exponent range): false for zeros,
// infinities and NaN.
__attribute__((always_inline)) inline bool magnitude_of(double x, positive::Value& v) {
  const std::uint64_t bits = __builtin_bit_cast(std::uint64_t, x);
  const int biased = static_cast<int>(bits >> 52 & 0x7ff);
  if (__builtin_expect(static_cast<unsigned>(biased - 1) < 0x7fe, 1)) {
    // The fraction under the leading bit, which takes the exponent's place.
    v = {biased + (16383 - 1023), bits << 11 | positive::kTop};
    return true;
  }
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased != 0 || fraction == 0) return false;
  const int shift = __builtin_clzll(fraction);
  v = {15372 - shift, fraction << shift};
  return true;
}

// p / f formed in extended precision and stored as a double, in the steps of
// positive normal values: true, with it in t, for p and f finite and not
// zero, whose magnitudes and quotient are positive normal extended values,
// divided as the type divides them, where t is a normal double; the sign is
// the product of the two signs.
__attribute__((always_inline)) inline bool quick_quotient(double p, double f, double& t) {
  positive::Value pv;
  positive::Value fv;
  if (!magnitude_of(p, pv) || !magnitude_of(f, fv)) return false;
  bool out = false;
  const positive::Value quotient = positive::divide(pv, fv, out);
  const std::uint64_t sign = (__builtin_bit_cast(std::uint64_t, p) ^ __builtin_bit_cast(std::uint64_t, f)) >> 63;
  return !out && positive::to_normal_double(quotient, sign, t);
}

// extended_log_term in the steps of positive normal values: true with the new
// sum in `next` where it is proven the same, false where the caller must take
// the plain step. For b, p and q finite and not zero, their magnitudes, b x q
// and the quotient are all positive normal extended values (the exponents of
// doubles, their products and their quotients stay within some 3200 of 0),
// which the positive steps multiply and divide as the type does; the quotient
// t has the sign of the three signs' product. A sum of t's sign adds the
// magnitudes, again the type's route; a zero sum gives t itself. A zero p
// makes t a zero, which leaves a sum that is finite and not zero as it is.
// Opposite signs, infinities, NaN and sums that would not be normal doubles
// take the plain step.
__attribute__((always_inline)) inline bool quick_log_term(double sum, double p, double q, double b,
                                                          double& next) {
  positive::Value pv;
  positive::Value qv;
  positive::Value bv;
  positive::Value sv;
  if (!magnitude_of(q, qv) || !magnitude_of(b, bv)) return false;
  const bool sum_finite_nonzero = magnitude_of(sum, sv);
  if (!magnitude_of(p, pv)) {
    if (p != 0 || !sum_finite_nonzero) return false;
    next = sum;
    return true;
  }
  const std::uint64_t sign = (__builtin_bit_cast(std::uint64_t, p) ^ __builtin_bit_cast(std::uint64_t, q) ^
                              __builtin_bit_cast(std::uint64_t, b)) >>
                             63;
  bool out = false;
  positive::Value total = positive::divide(pv, positive::multiply(bv, qv, out), out);
  if (sum_finite_nonzero) {
    if (__builtin_bit_cast(std::uint64_t, sum) >> 63 != sign) return false;
    total = positive::add(sv, total, out);
  } else if (sum != 0) {
    return false;
  }
  return !out && positive::to_normal_double(total, sign, next);
}

#endif

// extended_exp_term, by quick_quotient and quick_sum where they are taken.
__attribute__((always_inline)) inline double exp_term(double sum, double p, double f) {
#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED
  double t;
  if (__builtin_expect(!quick_quotient(p, f, t), 0)) {
    t = static_cast<double>(static_cast<extended>(p) / static_cast<extended>(f));
  }
  double next;
  if (__builtin_expect(quick_sum(sum, t, next), 1)) return next;
  return extended_sum(sum, t);
#else
  return extended_exp_term(sum, p, f);
#endif
}

// extended_log_term, by quick_log_term where it is taken.
__attribute__((always_inline)) inline double log_term(double sum, double p, double q, double b) {
#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED
  double next;
  if (__builtin_expect(quick_log_term(sum, p, q, b, next), 1)) return next;
#endif
  return extended_log_term(sum, p, q, b);
}

#endif
