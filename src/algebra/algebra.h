#ifndef SCICALC_ALGEBRA_ALGEBRA_H
#define SCICALC_ALGEBRA_ALGEBRA_H

// Menu item 2: sum, difference, product, quotient, permutations, combinations.
void standard_calculations();

// Menu item 3: the logarithm of a positive number.
void logarithm_item();

// Menu item 4: the exponential of a number.
void exponential_item();

// Menu item 5: the factorial of a number that is not negative.
void factorial_item();

// Menu item 10: reads the three whole coefficients and solves the equation.
void quadratic_item();

// Classifies and writes the roots of a x^2 + b x + c = 0; returns 0.
double quadratic(double a, double b, double c);

// Menu item 11: a number raised to the whole part of a power.
void higher_power_item();

// Menu item 19: the square root of a number.
void square_root_item();

#endif
