/*
 * Asks for the matrix size, reads the elements row by row and hands the determinant back through
 * value, leaving the printing to the caller. value is assigned only on the paths that return true.
 */
#include "console/console.h"
#include "geometry/geometry.h"
#include "precision/extended.h"

bool determinant(double& value) {
  console::write_line("Type of matrix");
  console::write_line("1. 2x2");
  console::write_line("2. 3x3");
  int type;
  if (!console::read_int(type)) return false;
  if (type == 1) {
    console::write_line("give elements");
    double e[4];
    for (double& x : e) {
      if (!console::read_double(x)) return false;
    }
    // Elements 1 2 3 4 give 1 x 4 - 2 x 3 = -2.
    value = static_cast<double>(static_cast<extended>(e[0]) * e[3] - static_cast<extended>(e[1]) * e[2]);
    return true;
  }
  if (type == 2) {
    console::write_line("Give elements");
    // Held in extended precision so that the whole expansion is rounded to double just once, at
    // the end.
    extended a[3][3];
    for (auto& row : a) {
      for (extended& x : row) {
        double element;
        if (!console::read_double(element)) return false;
        x = element;
      }
    }
    // Expanded along the first row.
    value = static_cast<double>(a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                                a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                                a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]));
    return true;
  }
  console::write_line("Wrong choice");
  return false;
}
