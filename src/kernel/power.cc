#include <cstdint>
#include <cstring>
#include <limits>

#include "kernel/numeric.h"
#include "kernel/power_step.h"
#include "kernel/work.h"
#include "precision/processor.h"

namespace {

bool same_bits(double a, double b) {
  std::uint64_t x;
  std::uint64_t y;
  std::memcpy(&x, &a, sizeof x);
  std::memcpy(&y, &b, sizeof y);
  return x == y;
}

// Passes between two looks at whether the sequence has settled.
constexpr std::int64_t kBlock = 512;

// Applies `step` to `value` `passes` times, by `run`, which makes a given
// number of passes with nothing but the step on its chain. Each result depends
// only on the one before it, so once a result repeats the one two steps back
// the sequence has settled into period 1 or 2, and the rest follows from the
// parity of what is left. That is looked at after every block of passes, not
// after every pass: the result is the same, only found later. It ends soon
// for results that are +-inf, 0, NaN or stuck. Between blocks the passes
// done are published and a stop asked for ends the loop (kernel/work.h).
template <typename Step, typename Run>
double repeat(double value, std::int64_t passes, Step step, Run run) {
  double x = value;
  std::int64_t left = passes;
  work::begin(passes);
  while (left > 0) {
    std::int64_t block = left < kBlock ? left : kBlock;
    x = run(x, block);
    left -= block;
    if (work::advance(passes - left)) return x;
    if (left < 2) continue;
    double one = step(x);
    double two = step(one);
    left -= 2;
    if (same_bits(two, x)) return left % 2 == 0 ? two : one;
    x = two;
  }
  return x;
}

// Division passes of the negative exponents: the extended step each time.
double extended_over(double r, double base) {
  return static_cast<double>(static_cast<extended>(r) / static_cast<extended>(base));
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

double extended_times(double r, double base) {
  return static_cast<double>(static_cast<extended>(r) * static_cast<extended>(base));
}

#if SCICALC_FUSED_PRODUCT

namespace {

// `count` passes of the fused product, two at a time so that the running
// product goes from register to register without a copy on its chain.
SCICALC_FUSED_TARGET double run_fused(double r, double base, std::int64_t count) {
  std::int64_t i = 0;
  for (; i + 2 <= count; i += 2) r = fused_pass(fused_pass(r, base), base);
  if (i < count) r = fused_pass(r, base);
  return r;
}

}  // namespace

bool fused_product_available() { return processor_has_fused_multiply_add(); }

SCICALC_FUSED_TARGET bool fused_times(double r, double base, double& p) {
  return fused_product(r, base, p);
}

#else

bool fused_product_available() { return false; }

bool fused_times(double, double, double&) { return false; }

#endif

double product_step(double r, double base) {
  static const bool fused = fused_product_available();
  double p;
  if (fused && fused_times(r, base, p)) return p;
  return extended_times(r, base);
}

double repeat_times(double r, double base, std::int64_t passes) {
  auto step = [base](double x) { return extended_times(x, base); };
#if SCICALC_FUSED_PRODUCT
  if (fused_product_available()) {
    return repeat(r, passes, step, [base](double x, std::int64_t count) { return run_fused(x, base, count); });
  }
#endif
  return repeat(r, passes, step, [base](double x, std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) x = extended_times(x, base);
    return x;
  });
}

double higher_power(double base, double exponent) {
  double result = 1;
  if (exponent == 0) return 1;
  if (exponent > 0) {
    if (exponent >= kCounterLimit) return static_cast<double>(large_power(base, exponent));
    return repeat_times(result, base, static_cast<std::int64_t>(exponent));
  }
  exponent = -exponent;
  if (exponent >= kCounterLimit) return static_cast<double>(1.0L / large_power(base, exponent));
  // A NaN exponent makes no pass and leaves the result at 1.
  std::int64_t passes = exponent >= 1 ? static_cast<std::int64_t>(exponent) : 0;
  auto step = [base](double r) { return extended_over(r, base); };
  return repeat(result, passes, step, [base](double r, std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) r = extended_over(r, base);
    return r;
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
#if SCICALC_X87_SHORTCUTS
    result = static_cast<double>(static_cast<extended>(i) * static_cast<extended>(result));
#else
    // i below 2^31 is a double exactly, so this is the extended step of two
    // doubles, which product_step gives (slow in the portable type).
    result = product_step(static_cast<double>(i), result);
#endif
    if (result == infinity) break;  // every later product stays +inf
  }
  return result;
}
