/*
 * Shows the matrix sub-menu and passes control to the chosen operation, which runs its own
 * dialogue; only the determinant's result is printed here.
 */
#include "console/console.h"
#include "geometry/geometry.h"

void matrix_operations() {
  console::write_line("Operation to be done-");
  console::write_line("1.Matrix addition");
  console::write_line("2.Matrix subtraction");
  console::write_line("3.Matrix multiplication");
  console::write_line("4.Determinant");
  int choice;
  if (!console::read_int(choice)) return;
  console::clear();
  switch (choice) {
    case 1: matrix_addition(); break;
    case 2: matrix_subtraction(); break;
    case 3: matrix_multiplication(); break;
    case 4: {
      double value;
      // On false, value was never set, so nothing may be written from it.
      if (!determinant(value)) return;
      // Left open: the menu's first line end closes it.
      console::write("Answer=");
      console::write_double(value);
      break;
    }
    default: break;
  }
}
