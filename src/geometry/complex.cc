/*
 * Reads a complex number as two reals, then prints its conjugate, argument or modulus as chosen.
 * Any other choice prints nothing after the screen is cleared, and input that runs out ends the
 * dialogue early.
 */
#include "console/console.h"
#include "geometry/geometry.h"
#include "kernel/numeric.h"

namespace {

// The argument of a + ib in degrees, from -90 up to 270.
extended argument(double a, double b) {
  // On the imaginary axis the tangent is not finite.
  if (a == 0) return b > 0 ? 90.0L : b < 0 ? -90.0L : 0.0L;
  // With t = b / a, the sine of the angle is t / sqrt(1 + t^2), which lets the arcsine stand in
  // for an arctangent.
  const extended t = static_cast<extended>(b) / a;
  const extended u = t * t + 1;
  const extended s = sq_root(static_cast<double>(u));
  extended angle = inverse_sin(t / s);
  // The arcsine covers only the right half-plane: -1 + i gives t = -1 and -45 degrees, moved to
  // 135.
  if (a < 0) angle += 180;
  return angle;
}

}  // namespace

void complex_numbers() {
  console::write_line("Enter the compex no. in form a+ib(a is real part and b is imaginary part");
  double a, b;
  if (!console::read_double(a) || !console::read_double(b)) return;
  console::write_line("Which operation would you like to do?");
  console::write_line("1.Conjugate");
  console::write_line("2.Argument");
  console::write_line("3.Modulus");
  int choice;
  if (!console::read_int(choice)) return;
  console::clear();
  if (choice == 1) {
    console::write("conjugate is: ");
    console::write_double(a);
    console::write(",i(");
    console::write_double(-b);
    console::write_line(")");
  } else if (choice == 2) {
    console::write("The ans is =");
    console::write_extended(argument(a, b));
    console::end_line();
  } else if (choice == 3) {
    const double m = static_cast<double>(static_cast<extended>(a) * a + static_cast<extended>(b) * b);
    console::write("Modulus is:");
    console::write_double(sq_root(m));
    console::end_line();
  }
}
