/*
 * Solves a quadratic equation from three whole coefficients: the item reads them, and quadratic()
 * picks one of three messages by the sign of the discriminant.
 */
#include "algebra/algebra.h"
#include "console/console.h"
#include "kernel/numeric.h"

double quadratic(double a, double b, double c) {
  const extended la = a;
  const extended lb = b;
  // Worked out in extended and rounded once to double: 1, -3, 2 gives 9 - 8 = 1, hence the roots 2
  // and 1.
  double d = static_cast<double>(lb * lb - (la * 4) * c);
  if (d > 0) {
    double s = sq_root(d);
    double root1 = static_cast<double>((static_cast<extended>(s) - lb) / (la + la));
    double root2 = static_cast<double>((-lb - s) / (la + la));
    console::write_line("Real and distinct roots");
    console::write("Root1:");
    console::write_double(root1);
    console::write("Root2: ");
    console::write_double(root2);
  } else if (d < 0) {
    console::write_line("Imaginary roots");
  } else {
    double s = sq_root(0);
    double root = static_cast<double>((static_cast<extended>(s) - lb) / (la + la));
    console::write(" Real and equal roots: ");
    console::write_double(root);
  }
  return 0;
}

void quadratic_item() {
  console::write_line("Quadratic equation should be of form a(x*x)+b(x)+c");
  console::write_line("Give the value of a,b and c respectively");
  int a;
  int b;
  int c;
  // The first failed read skips the others, so nothing is solved from an unset coefficient.
  if (!console::read_int(a) || !console::read_int(b) || !console::read_int(c)) return;
  quadratic(a, b, c);
}
