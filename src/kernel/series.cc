#include "kernel/numeric.h"

double exponential(double x) {
  double sum = 0;
  for (int i = 0; i <= 10; ++i) {
    double f = factorial(i);
    double p = higher_power(x, i);
    double t = static_cast<double>(static_cast<long double>(p) / static_cast<long double>(f));
    sum = static_cast<double>(static_cast<long double>(sum) + static_cast<long double>(t));
  }
  return sum;
}

double logarithm(double x) {
  double u = static_cast<double>(static_cast<long double>(x) - 1.0L);
  double v = static_cast<double>(static_cast<long double>(x) + 1.0L);
  double b = 1;
  double sum = 0;
  for (int pass = 1; pass <= 51; ++pass) {
    double p = higher_power(u, b);
    double q = higher_power(v, b);
    long double t = static_cast<long double>(p) / (static_cast<long double>(b) * static_cast<long double>(q));
    sum = static_cast<double>(static_cast<long double>(sum) + t);
    b = static_cast<double>(static_cast<long double>(b) + 2.0L);
  }
  return static_cast<double>(static_cast<long double>(sum) + static_cast<long double>(sum));
}
