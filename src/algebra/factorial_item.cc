/*
 * Reads one number and writes its factorial, refusing negative numbers before factorial() is
 * called; zero is accepted.
 */
#include "algebra/algebra.h"
#include "console/console.h"
#include "kernel/numeric.h"

void factorial_item() {
  console::write("Enter no.");
  double x;
  if (!console::read_double(x)) return;
  if (x < 0) {
    console::write_line("Wrong input");
    return;
  }
  console::write("Factorial:");
  console::write_double(factorial(x));
  console::end_line();
}
