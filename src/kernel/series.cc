#include "kernel/numeric.h"
#include "kernel/power_step.h"
#include "kernel/series_step.h"
#include "precision/processor.h"
#include "precision/x87.h"

double exponential(double x) {
  double sum = 0;
  for (int i = 0; i <= 10; ++i) {
    double f = factorial(i);
    double p = higher_power(x, i);
    double t = static_cast<double>(static_cast<extended>(p) / static_cast<extended>(f));
    sum = static_cast<double>(static_cast<extended>(sum) + static_cast<extended>(t));
  }
  return sum;
}

namespace {

// The logarithm's series from the powers of degree 1, each pass of the powers'
// loops by `times`. p and q are higher_power(u, b) and higher_power(v, b):
// the loop that forms the power of degree b + 2 passes through the one of
// degree b, so two more of its passes give the next powers with the very same
// bits.
template <typename Times>
__attribute__((always_inline)) inline double log_series(double u, double v, Times times) {
  double b = 1;
  double sum = 0;
  double p = higher_power(u, b);
  double q = higher_power(v, b);
  for (int pass = 1; pass <= 51; ++pass) {
    sum = log_term(sum, p, q, b);
    // b is an odd whole number below 2^7: b + 2 is exact in double as in
    // extended precision.
    b = b + 2;
    p = times(times(p, u), u);
    q = times(times(q, v), v);
  }
  return sum;
}

#if SCICALC_X87_SHORTCUTS

double x87_series(double u, double v) {
  return log_series(u, v, [](double power, double base) {
    return static_cast<double>(static_cast<extended>(power) * static_cast<extended>(base));
  });
}

#else

// With the portable type the passes of higher_power's loop by the fused
// double product where it is proven the same (power_step.h), inline in the
// loop, as the type's own step is slow; the plain step where the processor
// has no fused multiply-add.
#if SCICALC_FUSED_PRODUCT
SCICALC_FUSED_TARGET double fused_series(double u, double v) {
  return log_series(u, v, [](double power, double base) SCICALC_FUSED_TARGET { return fused_pass(power, base); });
}
#endif

double plain_series(double u, double v) {
  return log_series(u, v, [](double power, double base) { return extended_times(power, base); });
}

#endif

}  // namespace

double logarithm(double x) {
  const double u = static_cast<double>(static_cast<extended>(x) - extended(1));
  const double v = static_cast<double>(static_cast<extended>(x) + extended(1));
#if SCICALC_X87_SHORTCUTS
  const double sum = x87_series(u, v);
#else
#if SCICALC_FUSED_PRODUCT
  static const bool fused = fused_product_available();
  const double sum = fused ? fused_series(u, v) : plain_series(u, v);
#else
  const double sum = plain_series(u, v);
#endif
#endif
  return static_cast<double>(static_cast<extended>(sum) + static_cast<extended>(sum));
}
