#include <cstdint>
#include <cstring>
#include <limits>

#include "kernel/numeric.h"

namespace {

bool same_bits(double a, double b) {
  std::uint64_t x;
  std::uint64_t y;
  std::memcpy(&x, &a, sizeof x);
  std::memcpy(&y, &b, sizeof y);
  return x == y;
}

// Applies `step` to `value` `passes` times. Each result depends only on the one
// before it, so once a result repeats the one two steps back the sequence has
// settled into period 1 or 2, and the rest follows from the parity of what is
// left. This ends at once for results that are +-inf, 0, NaN or stuck.
template <typename Step>
double repeat(double value, std::int64_t passes, Step step) {
  double two_back = value;
  double one_back = value;
  for (std::int64_t done = 0; done < passes; ++done) {
    double next = step(one_back);
    if (same_bits(next, two_back)) {
      std::int64_t left = passes - done - 1;
      return left % 2 == 0 ? next : one_back;
    }
    two_back = one_back;
    one_back = next;
  }
  return one_back;
}

extended power_by_squaring(extended base, std::uint64_t n) {
  extended result = 1;
  while (n != 0) {
    if (n & 1) result = result * base;
    base = base * base;
    n >>= 1;
  }
  return result;
}

// base to the whole part of e (e at least 2147483647), by square-and-multiply
// in extended precision. From 2^63 on e is m x 2^k with m a whole number.
extended large_power(extended base, double e) {
  constexpr double two_to_63 = 9223372036854775808.0;
  if (e > std::numeric_limits<double>::max()) {
    // An infinite exponent counts as an even power beyond every bound: square
    // until the value settles (0, 1, inf or NaN).
    for (int k = 0; k < 20000; ++k) {
      extended next = base * base;
      if (next == base) break;
      base = next;
    }
    return base;
  }
  while (e >= two_to_63) {
    base = base * base;
    e = e / 2;  // exact, and still a whole number
  }
  return power_by_squaring(base, static_cast<std::uint64_t>(e));
}

// Beyond this the 32-bit pass counter would have to pass its largest value.
constexpr double kCounterLimit = 2147483647.0;

}  // namespace

double higher_power(double base, double exponent) {
  double result = 1;
  if (exponent == 0) return 1;
  if (exponent > 0) {
    if (exponent >= kCounterLimit) return static_cast<double>(large_power(base, exponent));
    return repeat(result, static_cast<std::int64_t>(exponent), [base](double r) {
      return static_cast<double>(static_cast<extended>(r) * static_cast<extended>(base));
    });
  }
  exponent = -exponent;
  if (exponent >= kCounterLimit) return static_cast<double>(1.0L / large_power(base, exponent));
  // A NaN exponent makes no pass and leaves the result at 1.
  std::int64_t passes = exponent >= 1 ? static_cast<std::int64_t>(exponent) : 0;
  return repeat(result, passes, [base](double r) {
    return static_cast<double>(static_cast<extended>(r) / static_cast<extended>(base));
  });
}

double factorial(double n) {
  if (n == 0) return 1;
  if (!(n > 0)) return std::numeric_limits<double>::quiet_NaN();
  constexpr double infinity = std::numeric_limits<double>::infinity();
  if (n >= kCounterLimit) return infinity;
  double result = 1;
  std::int64_t last = static_cast<std::int64_t>(n);
  for (std::int64_t i = 1; i <= last; ++i) {
    result = static_cast<double>(static_cast<extended>(i) * static_cast<extended>(result));
    if (result == infinity) break;  // every later product stays +inf
  }
  return result;
}
