/*
 * Asks for a function and an angle in degrees, then writes the derivative there. Every formula is
 * built from one single-precision sine and, where needed, the signed cosine derived from it.
 * Quotients and products are formed in extended precision but stored as single after each step, so
 * regrouping a formula can change the printed digits.
 */
#include "console/console.h"
#include "kernel/numeric.h"
#include "kernel/quadrant.h"
#include "trig/trig.h"

namespace {

// x / y formed in extended precision and stored as single.
float quotient(extended x, extended y) { return static_cast<float>(x / y); }

// x * y formed in extended precision and stored as single.
float product(extended x, extended y) { return static_cast<float>(x * y); }

}  // namespace

void differentiation_item() {
  console::write_line("which function you need to do");
  console::write_line("1.sin");
  console::write_line("2.cos");
  console::write_line("3.tan");
  console::write_line("4.sec");
  console::write_line("5.cosec");
  console::write_line("6.cot");
  console::write_line("Enter your choice");
  int choice;
  if (!console::read_int(choice)) return;
  differentiation(choice);
}

// The angle is read before k is checked, so a k outside 1 to 6 still takes an answer and then
// writes nothing.
void differentiation(int k) {
  console::write_line("Enter value of angle");
  double x;
  if (!console::read_double(x)) return;
  if (k < 1 || k > 6) return;
  const float a = static_cast<float>(x);
  const float s = sinefunction(a);

  const char* label = "";
  float value = 0;
  switch (k) {
    case 1:
      label = "sin'(";
      value = signed_cosine(a, s);
      break;
    case 2:
      label = "cos'(";
      value = -s;
      break;
    case 3: {
      label = "tan'(";
      // The square of 1 / cos: at 60 degrees u is about 2 and the value about 4.
      float u = quotient(1.0L, signed_cosine(a, s));
      value = product(u, u);
      break;
    }
    case 4: {
      label = "sec'(";
      float c = signed_cosine(a, s);
      float q = quotient(s, c);
      float p = quotient(1.0L, c);
      value = product(q, p);
      break;
    }
    case 5: {
      label = "cosec'(";
      float c = signed_cosine(a, s);
      float w = quotient(1.0L, s);
      float kc = quotient(c, s);
      // The derivative is -(1 / sin)(cos / sin), about -3.46 at 30 degrees.
      value = product(-w, kc);
      break;
    }
    case 6: {
      label = "cot'(";
      float w = quotient(1.0L, s);
      value = product(-w, w);
      break;
    }
  }
  console::write(label);
  // Echoes the angle as read, not the single-precision copy used for the calculation.
  console::write_double(x);
  console::write(")=");
  console::write_single(value);
  if (k <= 3) console::end_line();
}
