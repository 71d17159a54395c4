/*
 * Reads a function and an angle in degrees and writes the antiderivative at that angle, without a
 * constant. The angle is narrowed to single for the sine, and the remaining steps are stored as
 * double, with quotients formed in extended precision. The cosine is rebuilt from the sine as a
 * magnitude, and its sign is restored only in the rows whose result depends on it.
 */
#include "console/console.h"
#include "kernel/numeric.h"
#include "kernel/quadrant.h"
#include "trig/trig.h"

namespace {

// The magnitude of the cosine from the widened sine s, in double precision.
double cosine_magnitude(double s) {
  // Squaring loses the sign: s = 0.5 and s = -0.5 both give the root of 0.75, about 0.866.
  return sq_root(static_cast<double>(1.0L - static_cast<extended>(s) * s));
}

double magnitude(double x) { return x < 0 ? -x : x; }

// The antiderivative of row `choice` at the single-precision angle a.
double antiderivative(int choice, float a) {
  const double s = sinefunction(a);
  switch (choice) {
    case 1: {
      double m = cosine_magnitude(s);
      double c = cosine_is_negative(a) ? -m : m;
      return -c;
    }
    case 2:
      return s;
    case 3: {
      double m = cosine_magnitude(s);
      return logarithm(static_cast<double>(1.0L / static_cast<extended>(m)));
    }
    case 4: {
      double m = cosine_magnitude(s);
      double tangent = static_cast<double>(static_cast<extended>(s) / m);
      double secant = static_cast<double>(1.0L / static_cast<extended>(m));
      // Tangent and secant share the unsigned m, so the sum is (1 + s) / m. That is the magnitude
      // of sec + tan in any quadrant, so no sign is needed.
      return logarithm(static_cast<double>(static_cast<extended>(tangent) + secant));
    }
    case 5: {
      double m = cosine_magnitude(s);
      double c = cosine_is_negative(a) ? -m : m;
      double tangent = static_cast<double>(static_cast<extended>(s) / c);
      double cotangent = static_cast<double>(1.0L / static_cast<extended>(tangent));
      double cosecant = static_cast<double>(1.0L / static_cast<extended>(s));
      // Here the sign of c matters, since the sum is (c + 1) / s. At 30 degrees it is about 1.732
      // + 2, which gives about -1.317.
      return -logarithm(magnitude(static_cast<double>(static_cast<extended>(cotangent) + cosecant)));
    }
    // Row 6, as integration lets only 1 to 6 through.
    default:
      return logarithm(magnitude(s));
  }
}

}  // namespace

void integration() {
  console::write_line("Which operation you want to perform??");
  console::write_line("1.sin");
  console::write_line("2.cos");
  console::write_line("3.tan");
  console::write_line("4.sec");
  console::write_line("5.cosec");
  console::write_line("6.cot");
  int choice;
  if (!console::read_int(choice)) return;
  console::clear();
  if (choice < 1 || choice > 6) return;

  console::write_line(choice == 1 ? "give angle in degree:" : "Give angle in degree:");
  double angle;
  if (!console::read_double(angle)) return;
  double answer = antiderivative(choice, static_cast<float>(angle));
  console::write("Answer=");
  console::write_double(answer);
  if (choice == 1) console::end_line();
}
