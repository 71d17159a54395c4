#ifndef SCICALC_KERNEL_NUMERIC_H
#define SCICALC_KERNEL_NUMERIC_H

#include "precision/extended.h"

// The numeric kernel: every power, factorial, series, root and sine the
// calculator prints comes from these seven routines. Each step is evaluated
// in extended precision and rounded where a value is stored.

// base raised to the whole part of exponent (toward zero), by repeated
// multiplication, or repeated division for a negative exponent.
double higher_power(double base, double exponent);

// 1 x 2 x ... x floor(n); 1 for n below 2; NaN for a negative n.
double factorial(double n);

// Eleven terms of the series of e to the x.
double exponential(double x);

// Fifty-one odd terms of 2 artanh((x - 1) / (x + 1)).
double logarithm(double x);

// The square root cut down to hundredths by a grid search; writes
// "Are you serious???" for a negative x and returns NaN.
double sq_root(double x);

// The sine of an angle in degrees, summed in single precision.
float sinefunction(float angle);

// The arcsine of x in degrees from 9999 terms of its series.
extended inverse_sin(extended x);

#endif
