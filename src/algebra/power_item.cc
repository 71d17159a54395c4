/*
 * Reads a base and then an exponent, but names the exponent first in the answer: 2 and then 10
 * gives "10th power of 2 is 1024".
 */
#include "algebra/algebra.h"
#include "console/console.h"
#include "kernel/numeric.h"

void higher_power_item() {
  console::write_line("Enter the no.");
  double base;
  if (!console::read_double(base)) return;
  console::write_line("Power to be calculated(any Integer)");
  double exponent;
  if (!console::read_double(exponent)) return;
  double r = higher_power(base, exponent);
  console::write_double(exponent);
  console::write("th power of ");
  console::write_double(base);
  console::write(" is ");
  console::write_double(r);
  console::end_line();
}
