/*
 * Reads one number and writes its logarithm; zero and negative numbers are refused first, so
 * logarithm() gets neither.
 */
#include "algebra/algebra.h"
#include "console/console.h"
#include "kernel/numeric.h"

void logarithm_item() {
  console::write_line("Enter no. whose logarithmic value to be calculated");
  double x;
  if (!console::read_double(x)) return;
  if (x <= 0) {
    console::write_line("Wrong input");
    return;
  }
  console::write("Answer is:");
  console::write_double(logarithm(x));
  console::end_line();
}
