#include "kernel/numeric.h"
#include "kernel/power_step.h"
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

// One pass of higher_power's loop: the product formed in extended precision
// and stored as a double; with the portable type by the fused double product
// where it is proven the same (power.cc), as the type's own step is slow.
double times(double power, double base) {
#if SCICALC_X87_SHORTCUTS
  return static_cast<double>(static_cast<extended>(power) * static_cast<extended>(base));
#else
  return product_step(power, base);
#endif
}

}  // namespace

double logarithm(double x) {
  double u = static_cast<double>(static_cast<extended>(x) - 1.0L);
  double v = static_cast<double>(static_cast<extended>(x) + 1.0L);
  double b = 1;
  double sum = 0;
  // p and q are higher_power(u, b) and higher_power(v, b): the loop that
  // forms the power of degree b + 2 passes through the one of degree b, so two
  // more of its passes give the next powers with the very same bits.
  double p = higher_power(u, b);
  double q = higher_power(v, b);
  for (int pass = 1; pass <= 51; ++pass) {
    extended t = static_cast<extended>(p) / (static_cast<extended>(b) * static_cast<extended>(q));
    sum = static_cast<double>(static_cast<extended>(sum) + t);
    // b is an odd whole number below 2^7: b + 2 is exact in double as in
    // extended precision.
    b = b + 2;
    p = times(times(p, u), u);
    q = times(times(q, v), v);
  }
  return static_cast<double>(static_cast<extended>(sum) + static_cast<extended>(sum));
}
