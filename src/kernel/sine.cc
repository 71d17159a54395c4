#include <cstdint>
#include <cstring>
#include <limits>

#include "kernel/numeric.h"
#include "kernel/reduction.h"

namespace {

// pi as a double, widened: the extended value of pi is never used.
constexpr extended kPi = 3.141592653589793;

constexpr float kTwoTo27 = 134217728.0f;
constexpr float kTwoTo33 = 8589934592.0f;

// x - 360 n for the least n that brings a positive x to 180 or below: exact,
// since below 2^27 every single subtraction of the loop is exact too.
float reduce_directly(float x) {
  extended value = x;
  extended sign = 1;
  if (value < 0) {
    value = -value;
    sign = -1;
  }
  // A positive angle ends in (-180, 180], a negative one in [-180, 180).
  if (value <= 180) return x;
  std::int64_t n = static_cast<std::int64_t>((value - 180) / 360);
  while (value - 360.0L * n > 180) ++n;
  while (n > 0 && value - 360.0L * (n - 1) <= 180) --n;
  return static_cast<float>(sign * (value - 360.0L * n));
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

float sinefunction(float x) {
  x = reduce_degrees(x);
  if (x != x) return x;
  if (x == 180 || x == -180) x = 0;
  float a = static_cast<float>((static_cast<extended>(x) * kPi) / 180);
  float result = 0;
  float term = a;
  const extended minus_square = -(static_cast<extended>(a) * a);
  for (std::int64_t i = 0; i < 10000000; ++i) {
    result = static_cast<float>(static_cast<extended>(result) + term);
    extended divisor = static_cast<extended>((2 * i + 2) * (2 * i + 3));
    term = static_cast<float>(static_cast<extended>(term) * (minus_square / divisor));
    // From a zero term on every pass adds zero: the sum is final.
    if (term == 0) break;
  }
  return result;
}

extended inverse_sin(extended x) {
  extended sum = 0;
  extended term = x;
  for (int i = 1; i <= 9999; ++i) {
    sum = sum + term;
    extended odd = 2 * i - 1;
    term = term * ((((x * x) * odd) * odd) / (static_cast<extended>(2 * i) * (2 * i + 1)));
    // From a zero term on every pass adds zero.
    if (term == 0) break;
  }
  return (sum * 180) / kPi;
}
