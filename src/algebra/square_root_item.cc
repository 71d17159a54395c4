/*
 * Reads one number and writes it back with its square root, which is computed before the answer
 * line is begun.
 */
#include "algebra/algebra.h"
#include "console/console.h"
#include "kernel/numeric.h"

void square_root_item() {
  console::write_line("Enter the number");
  double x;
  if (!console::read_double(x)) return;
  double r = sq_root(x);
  console::write("Square root of ");
  console::write_double(x);
  console::write(" is ");
  console::write_double(r);
  console::end_line();
}
