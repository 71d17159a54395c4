/*
 * Reads a function and an angle in degrees and writes the value in single precision. The sine is
 * computed first and the other functions are derived from it, with the cosine's sign taken from
 * the angle. Tangent, cotangent and cosecant drop whole turns before taking the sine, while the
 * other rows pass the angle on as read.
 */
#include "console/console.h"
#include "kernel/numeric.h"
#include "kernel/quadrant.h"
#include "trig/trig.h"

namespace {

// The whole part of x, toward zero; values of 2^63 and above are whole already.
extended whole_part(extended x) {
  // This is 2^63. Converting a value outside the range of long long is undefined, and the negated
  // test below also returns a NaN unconverted.
  const extended limit = 9223372036854775808.0L;
  if (!(x < limit && x > -limit)) return x;
  return static_cast<extended>(static_cast<long long>(x));
}

// The angle less its whole turns when above 360, else the angle as read.
float without_turns(float angle) {
  // 360 itself, negative angles and NaN come back unchanged.
  if (!(angle > 360.0f)) return angle;
  // For 765 the quotient is 2.125, q is 2 and 45 remains.
  extended q = whole_part(static_cast<extended>(angle) / 360.0L);
  return static_cast<float>(static_cast<extended>(angle) - 360.0L * q);
}

// "Answer=" and the value, leaving the line open.
void write_answer(float value) {
  console::write("Answer=");
  console::write_single(value);
}

}  // namespace

void trigonometric_functions() {
  console::write_line("1.sin");
  console::write_line("2.cos");
  console::write_line("3.tan");
  console::write_line("4.cot");
  console::write_line("5.cosec");
  console::write_line("6.sec");
  console::write_line("trignometric function to be performed");
  int choice;
  if (!console::read_int(choice)) return;
  console::clear();
  if (choice < 1 || choice > 6) return;

  console::write_line(choice == 3 || choice == 6 ? "give angle in degree:" : "Give angle in degree:");
  float angle;
  if (!console::read_single(angle)) return;

  switch (choice) {
    case 1:
      console::write_single(sinefunction(angle));
      break;
    case 2: {
      float c = signed_cosine(angle, sinefunction(angle));
      write_answer(c);
      console::end_line();
      break;
    }
    case 3: {
      float s = sinefunction(without_turns(angle));
      // The angle as read will do for the sign, because whole turns do not change the quadrant.
      float c = signed_cosine(angle, s);
      write_answer(static_cast<float>(static_cast<extended>(s) / c));
      break;
    }
    case 4: {
      float s = sinefunction(without_turns(angle));
      float c = signed_cosine(angle, s);
      // The tangent is rounded to single before its reciprocal is taken, so this can differ in the
      // last digits from dividing c by s.
      float tangent = static_cast<float>(static_cast<extended>(s) / c);
      write_answer(static_cast<float>(1.0L / static_cast<extended>(tangent)));
      break;
    }
    case 5: {
      float s = sinefunction(without_turns(angle));
      write_answer(static_cast<float>(1.0L / static_cast<extended>(s)));
      break;
    }
    case 6: {
      float m = cosine_magnitude(sinefunction(angle));
      float secant = static_cast<float>(1.0L / static_cast<extended>(m));
      // The secant is formed from a magnitude and signed last: 120 degrees gives about 2, then -2.
      write_answer(cosine_is_negative(angle) ? -secant : secant);
      break;
    }
  }
}
