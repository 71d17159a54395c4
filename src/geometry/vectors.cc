/*
 * Reads two three-component vectors and prints either their scalar product or their vector
 * product. Components are read as doubles but kept in extended precision, so each printed result
 * is rounded only once.
 */
#include "console/console.h"
#include "geometry/geometry.h"
#include "precision/extended.h"

void scalar_product() {
  console::write_line("Enter the operation to be performed");
  console::write_line("1.Scalar product");
  console::write_line("2.Vector product");
  int choice;
  if (!console::read_int(choice)) return;
  // An unknown choice ends here, before six numbers are asked for.
  if (choice != 1 && choice != 2) return;
  extended a[3];
  extended b[3];
  console::write_line("Enter first vector(x,y,z)");
  for (extended& x : a) {
    double component;
    if (!console::read_double(component)) return;
    x = component;
  }
  console::write_line("Enter second vector(x,y,z)");
  for (extended& x : b) {
    double component;
    if (!console::read_double(component)) return;
    x = component;
  }
  if (choice == 1) {
    console::write("Scalar product is:");
    console::write_double(static_cast<double>(a[0] * b[0] + a[1] * b[1] + a[2] * b[2]));
    console::end_line();
    return;
  }
  const double i = static_cast<double>(a[1] * b[2] - a[2] * b[1]);
  // The order of the factors already carries the minus sign of the middle component. For (1,0,0)
  // and (0,1,0), i and j come to 0 and k to 1.
  const double j = static_cast<double>(a[2] * b[0] - a[0] * b[2]);
  const double k = static_cast<double>(a[0] * b[1] - a[1] * b[0]);
  console::write("Answer=");
  console::write_double(i);
  console::write("i+");
  console::write_double(j);
  console::write("j+");
  console::write_double(k);
  console::write_line("k");
}
