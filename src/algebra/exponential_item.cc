/*
 * Reads one number and writes its exponential; a failed read ends the dialogue without an answer.
 */
#include "algebra/algebra.h"
#include "console/console.h"
#include "kernel/numeric.h"

void exponential_item() {
  console::write_line("Enter no. whose exponential value to be calculated");
  double x;
  if (!console::read_double(x)) return;
  console::write("Answer is:");
  console::write_double(exponential(x));
  console::end_line();
}
