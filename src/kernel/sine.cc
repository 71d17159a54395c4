#include <cfloat>
#include <cstdint>
#include <cstring>
#include <limits>

#include "kernel/numeric.h"
#include "kernel/arcsine_passes.h"
#include "precision/positive.h"
#include "kernel/reduction.h"

// The float and double steps below are taken in their own formats.
static_assert(FLT_EVAL_METHOD == 0, "float and double arithmetic evaluated in their own precision");

namespace {

// pi as a double, widened: the extended value of pi is never used.
constexpr extended kPi = 3.141592653589793;

constexpr float kTwoTo27 = 134217728.0f;
constexpr float kTwoTo33 = 8589934592.0f;

// x - 360 n for the least n that brings a positive x to 180 or below: exact,
// since below 2^27 every single subtraction of the loop is exact too.
//
// The steps are taken in double, which gives the same bits as taking them in
// extended precision: beyond 180 x is a float of at least 2^7, so a multiple
// of 2^-16, and 360 n stays below 2^28, so 360 n and x - 360 n are multiples
// of 2^-16 below 2^28, at most 44 bits, exact in both formats alike. The first
// guess of n (a rounded quotient, truncated) may differ, but the two loops
// after it move n to the least n that brings x to 180 or below, the same n
// from any guess. The result is that exact difference, rounded once to float.
float reduce_directly(float x) {
  double value = x;
  double sign = 1;
  if (value < 0) {
    value = -value;
    sign = -1;
  }
  // A positive angle ends in (-180, 180], a negative one in [-180, 180).
  if (value <= 180) return x;
  std::int64_t n = static_cast<std::int64_t>((value - 180) / 360);
  while (value - 360.0 * static_cast<double>(n) > 180) ++n;
  while (n > 0 && value - 360.0 * static_cast<double>(n - 1) <= 180) --n;
  return static_cast<float>(sign * (value - 360.0 * static_cast<double>(n)));
}

float minus_turn(float x) { return static_cast<float>(static_cast<extended>(x) - 360); }

// What subtracting whole turns one at a time in single precision gives, for
// 2^27 <= x < 2^33, with the drift of each rounded step. Within one binade,
// while a step stays in it, every step takes away the same amount (360 rounded
// to the binade's spacing, ties fixed after the first step), so such runs are
// taken at once; below 2^27 the steps are exact.
//
// Every value here is a whole number below 2^33, so it is compared as a 64-bit
// integer: a comparison of the float with the integer would round the integer
// to float first (2^27 + 360 to 2^27 + 352) and let a run end one step past
// its floor. A run starts at x2 >= binade + 360, where a step stays in the
// binade; it takes every step whose start is at least that floor, and its end,
// a multiple of the binade's spacing at least binade + 360 - step, is held
// exactly by a float. Below the floor the steps are taken one at a time.
float reduce_positive_by_steps(float x) {
  while (x >= kTwoTo27) {
    std::uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    bits &= 0xff800000u;
    float binade;
    std::memcpy(&binade, &bits, sizeof binade);
    const std::int64_t floor_of_run = static_cast<std::int64_t>(binade) + 360;
    float x1 = minus_turn(x);
    const std::int64_t whole1 = static_cast<std::int64_t>(x1);
    if (whole1 >= floor_of_run) {
      float x2 = minus_turn(x1);
      const std::int64_t whole2 = static_cast<std::int64_t>(x2);
      std::int64_t step = whole1 - whole2;
      if (static_cast<std::int64_t>(x) - whole1 == step && whole2 >= floor_of_run) {
        std::int64_t runs = (whole2 - floor_of_run) / step + 1;
        x = static_cast<float>(whole2 - runs * step);
        continue;
      }
    }
    x = x1;
  }
  return reduce_directly(x);
}

// The step-by-step reduction, mirrored for negative angles.
float reduce_by_steps(float x) { return x > 0 ? reduce_positive_by_steps(x) : -reduce_positive_by_steps(-x); }

// The exact remainder of x modulo 360, brought into the range the steps give;
// x is a whole number of 2^33 or more in magnitude.
float reduce_exactly(float x) {
  std::uint32_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  int exponent = static_cast<int>((bits >> 23) & 0xff) - 150;
  std::uint64_t significand = (bits & 0x7fffff) | 0x800000;
  std::uint64_t remainder = significand % 360;
  for (int i = 0; i < exponent; ++i) remainder = remainder * 2 % 360;
  extended r = static_cast<extended>(remainder);
  if (x > 0) {
    if (r > 180) r -= 360;
  } else {
    r = -r;
    if (r < -180) r += 360;
  }
  return static_cast<float>(r);
}

}  // namespace

float reduce_degrees(float x) {
  if (x != x || x - x != 0) return std::numeric_limits<float>::quiet_NaN();  // NaN or +-inf
  float magnitude = x < 0 ? -x : x;
  if (magnitude < kTwoTo27) return reduce_directly(x);
  if (magnitude < kTwoTo33) return reduce_by_steps(x);
  return reduce_exactly(x);
}

namespace {

// True when no term of magnitude |term| or less can change the single-
// precision sum: |term| is at most a quarter of the gap from |sum| to the next
// float toward zero (the smaller of its two gaps).
bool sum_settled(float sum, float term) {
  float magnitude = sum < 0 ? -sum : sum;
  double gap = 0x1p-149;  // around 0 both gaps are the least subnormal
  if (magnitude != 0) {
    std::uint32_t bits;
    std::memcpy(&bits, &magnitude, sizeof bits);
    --bits;
    float below;
    std::memcpy(&below, &bits, sizeof below);
    gap = static_cast<double>(magnitude) - below;  // exact
  }
  double size = term < 0 ? -static_cast<double>(term) : term;
  return size <= gap / 4;
}

// The next term of the sine's series: term x (minus_square / divisor), each
// step in extended precision, stored as a float.
//
// With the portable type the two steps are the type's common routes in
// positive steps on the magnitudes (rounding to nearest even is symmetric;
// the quotient is negative, so the sign flips): the term, a non-zero float,
// and x x, the square of one, are normal extended values, and so are the
// quotient by a divisor below 2^49 and the product, which lie far inside the
// range. The float is the product rounded once, as the type narrows it,
// where it is a normal float; a subnormal or zero float, the underflow of the
// last terms, takes the type's own narrowing.
float next_sine_term(float term, extended minus_square, std::int64_t divisor) {
#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED
  if (term != 0 && !minus_square.is_zero()) {
    bool ignored = false;  // the range is never left (above)
    const positive::Value quotient =
        positive::divide(positive::of(-minus_square), positive::whole(static_cast<std::uint64_t>(divisor)), ignored);
    const positive::Value product = positive::multiply(positive::of(term < 0 ? -term : term), quotient, ignored);
    float magnitude;
    if (!positive::to_normal_float(product, magnitude)) magnitude = static_cast<float>(positive::to_extended(product));
    return term < 0 ? magnitude : -magnitude;
  }
#endif
  return static_cast<float>(static_cast<extended>(term) * (minus_square / static_cast<extended>(divisor)));
}

}  // namespace

// The loop may end before its terms reach zero, once the sum cannot change:
// - The reduced angle is at most 180 in magnitude, so |a| is at most pi
//   rounded to single precision and a x a at most 9.87. From pass 1 on the
//   divisor is at least 4 x 5, so every factor a x a / divisor, rounded, is
//   below 1/2 in magnitude and negative: each term is no larger in magnitude
//   than the one before (rounding is monotone and keeps the earlier term,
//   a float, in place), and the signs alternate.
// - If |term| is at most g/4, g the smaller gap between the sum s and its
//   neighbouring floats, every later term t is too. s + t then lies within
//   g/4 of s, at least g/4 from the midpoints s - g/2 and s + g/2 (or farther
//   ones) between s and its neighbours; rounding it to 64 bits moves it by
//   far less than that, and rounding to single precision gives s again.
float sinefunction(float x) {
  x = reduce_degrees(x);
  if (x != x) return x;
  if (x == 180 || x == -180) x = 0;
  float a = static_cast<float>((static_cast<extended>(x) * kPi) / 180);
  float result = 0;
  float term = a;
  const extended minus_square = -(static_cast<extended>(a) * a);
  for (std::int64_t i = 0; i < 10000000; ++i) {
    if (i >= 1 && sum_settled(result, term)) break;
    // The sum formed in extended precision and stored as a float, taken as
    // the single-precision sum itself: the exact sum of two floats rounded to
    // 64 bits and then to 24 is its rounding to 24 bits, since 64 >= 2 x 24 +
    // 2 (a second rounding to a precision of at most half the first, less 2
    // bits, never moves a sum of two values of that precision off its own
    // rounding; subnormal floats only lower the 24). Both are floats here.
    result = result + term;
    term = next_sine_term(term, minus_square, (2 * i + 2) * (2 * i + 3));
    // From a zero term on every pass adds zero: the sum is final.
    if (term == 0) break;
  }
  return result;
}

// For |x| <= 1 the loop may end as soon as a term leaves the sum unchanged:
// - Every factor is below 1 and not negative. x * x rounds to at most 1,
//   and the two products with 2i - 1 to at most (2i - 1)^2, exactly
//   representable, since rounding is monotone and never passes a
//   representable bound. (2i - 1)^2 / (2i (2i + 1)) is 1 - (6i - 1) / (4i^2 +
//   2i), at most 1 - 1.4e-4 for i <= 9999, so the rounded quotient stays
//   below 1. Hence no term is larger in magnitude than the one before, and
//   every term has the sign of x (or is zero).
// - The sum then has the sign of x as well. If sum + t rounds to sum, a later
//   term t' of the same sign and no larger lies between 0 and t, so sum + t'
//   lies between sum and sum + t; rounding to nearest is monotone (ties
//   included), so sum + t' rounds to a value between sum and the rounding of
//   sum + t, which is sum: the sum never changes again.
// The sum is looked at every 16 passes: the passes after the one where it
// stopped changing leave it as it is, so stopping later gives the same sum
// (a zero term is caught the same way). Beyond 1 the factors exceed 1 and
// every pass is made.
// Two steps of each pass are taken out of it with the same bits: x * x is
// the same value every pass, and 2i x (2i + 1) below 2^29 is exact in
// extended precision, so its product there is the whole number itself.
extended inverse_sin(extended x) {
  const bool settles = x >= -1 && x <= 1;
#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED
  // With the portable type, the loop in steps of positive values: a negative
  // x gives the negated values throughout (rounding to nearest even is
  // symmetric, and so is the test of the early end), so it runs as -x.
  const extended magnitude = x.is_negative() ? -x : x;
  extended positive_sum;
  const int biased = magnitude.encoding().sign_exponent & 0x7fff;
  if (biased >= 16383 - 4000 && biased <= 16383 + 4000 && arcsine_passes(magnitude, settles, positive_sum)) {
    return ((x.is_negative() ? -positive_sum : positive_sum) * 180) / kPi;
  }
#endif
  extended sum = 0;
  extended term = x;
  const extended square = x * x;
  for (int i = 1; i <= 9999; ++i) {
    if (settles && i % 16 == 0 && sum + term == sum) break;
    sum = sum + term;
    extended odd = 2 * i - 1;
    term = term * (((square * odd) * odd) / static_cast<extended>((2 * i) * (2 * i + 1)));
  }
  return (sum * 180) / kPi;
}
