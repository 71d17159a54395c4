#include "kernel/numeric.h"
#include "kernel/power_step.h"
#include "kernel/series_step.h"
#include "precision/processor.h"
#include "precision/x87.h"

namespace {

// The factorials 0! to 10!, as factorial() gives them: its products of whole
// numbers below 2^22 are exact.
constexpr double kFactorials[11] = {1, 1, 2, 6, 24, 120, 720, 5040, 40320, 362880, 3628800};

// The exponential's eleven terms, each pass of the power's loop by `times`.
// higher_power(x, i) for i from 1 to 10 makes its i passes of extended_times
// from 1 in one block (repeat_times looks for settling only after hundreds),
// so each power is the one before it times x; higher_power(x, 0) is 1.
template <typename Times>
__attribute__((always_inline)) inline double exp_series(double x, Times times) {
  double sum = 0;
  double p = 1;
  for (int i = 0; i <= 10; ++i) {
    if (i > 0) p = times(p, x);
    sum = exp_term(sum, p, kFactorials[i]);
  }
  return sum;
}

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

double x87_times(double power, double base) {
  return static_cast<double>(static_cast<extended>(power) * static_cast<extended>(base));
}

#else

// With the portable type the passes of higher_power's loop by the fused
// double product where it is proven the same (power_step.h), inline in the
// loop, as the type's own step is slow; the plain step where the processor
// has no fused multiply-add.
#if SCICALC_FUSED_PRODUCT
SCICALC_FUSED_TARGET double fused_exp_series(double x) {
  return exp_series(x, [](double power, double base) SCICALC_FUSED_TARGET { return fused_pass(power, base); });
}

SCICALC_FUSED_TARGET double fused_log_series(double u, double v) {
  return log_series(u, v, [](double power, double base) SCICALC_FUSED_TARGET { return fused_pass(power, base); });
}
#endif

#endif

}  // namespace

double exponential(double x) {
#if SCICALC_X87_SHORTCUTS
  return exp_series(x, x87_times);
#elif SCICALC_FUSED_PRODUCT
  static const bool fused = fused_product_available();
  return fused ? fused_exp_series(x) : exp_series(x, extended_times);
#else
  return exp_series(x, extended_times);
#endif
}

double logarithm(double x) {
  const double u = static_cast<double>(static_cast<extended>(x) - extended(1));
  const double v = static_cast<double>(static_cast<extended>(x) + extended(1));
#if SCICALC_X87_SHORTCUTS
  const double sum = log_series(u, v, x87_times);
#elif SCICALC_FUSED_PRODUCT
  static const bool fused = fused_product_available();
  const double sum = fused ? fused_log_series(u, v) : log_series(u, v, extended_times);
#else
  const double sum = log_series(u, v, extended_times);
#endif
  return static_cast<double>(static_cast<extended>(sum) + static_cast<extended>(sum));
}
