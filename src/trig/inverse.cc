#include "console/console.h"
#include "kernel/numeric.h"
#include "trig/trig.h"

namespace {

// The root from sq_root of an extended value, narrowed to double for the call.
extended root_of(extended x) { return static_cast<extended>(sq_root(static_cast<double>(x))); }

// The angle whose tangent is v.
extended arc_tangent(extended v) { return inverse_sin(v / root_of(1.0L + v * v)); }

// The angle between 0 and 90 whose secant is v or -v, for |v| of at least 1.
extended arc_secant_magnitude(extended v) {
  extended w = 1.0L / v;
  return inverse_sin(root_of(1.0L - w * w));
}

// Rows 1 to 4 put a blank after the label, rows 5 and 6 do not.
void write_answer(const char* label, extended value) {
  console::write(label);
  console::write_extended(value);
  console::end_line();
}

}  // namespace

void inverse_trigonometric_functions() {
  console::write_line("which operation you want to perform");
  console::write_line("1.arc sine");
  console::write_line("2.arc cos");
  console::write_line("3.arc tan");
  console::write_line("4.arc cot");
  console::write_line("5.arc sec");
  console::write_line("6.arc cosec");
  int choice;
  if (!console::read_int(choice)) return;
  console::write_line("Enter the number");
  extended v;
  if (!console::read_extended(v)) return;
  console::clear();

  // The identities of rows 2, 5 and 6 see only v squared; a negative v takes
  // the principal value: 180 less the angle for arc cos and arc sec, and the
  // negated angle for arc cosec.
  const bool negative = v < 0;
  switch (choice) {
    case 1:
    case 2:
      if (v < -1 || v > 1) {
        console::write("invallid input");
        return;
      }
      if (choice == 1) {
        write_answer("The ans is= ", inverse_sin(v));
      } else {
        extended angle = inverse_sin(root_of(1.0L - v * v));
        write_answer("The ans is= ", negative ? 180.0L - angle : angle);
      }
      break;
    case 3:
      write_answer("The ans is= ", arc_tangent(v));
      break;
    case 4:
      write_answer("The ans is= ", 90.0L - arc_tangent(v));
      break;
    case 5:
    case 6:
      if (v > -1 && v < 1) {
        console::write("invalid output");
        return;
      }
      if (choice == 5) {
        extended angle = arc_secant_magnitude(v);
        write_answer("The ans is=", negative ? 180.0L - angle : angle);
      } else {
        extended angle = 90.0L - arc_secant_magnitude(v);
        write_answer("The ans is=", negative ? -angle : angle);
      }
      break;
  }
}
