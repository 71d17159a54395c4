/*
 * Converts a point between cartesian and polar form, with angles in degrees. Both directions work
 * from the sine alone: one recovers the angle through the arcsine, the other derives the cosine
 * from the sine and takes its sign from the quadrant. Intermediate results are computed in
 * extended precision but stored as float, so dropping a cast can change the printed digits.
 */
#include "console/console.h"
#include "geometry/geometry.h"
#include "kernel/numeric.h"
#include "kernel/quadrant.h"

namespace {

void cartesian_to_polar() {
  console::write_line("Enter cartesian coordinates(x,y)");
  float x, y;
  if (!console::read_single(x) || !console::read_single(y)) return;
  float angle;
  // Points on the y-axis are settled here because the else branch divides by x; the origin gets
  // angle 0.
  if (x == 0) {
    // On the y-axis the tangent is not finite.
    angle = y > 0 ? 90.0f : y < 0 ? 270.0f : 0.0f;
  } else {
    const float t = static_cast<float>(static_cast<extended>(y) / x);
    const float u = static_cast<float>(static_cast<extended>(t) * t + 1);
    const float s = static_cast<float>(sq_root(u));
    // t / sqrt(1 + t^2) is the sine of the angle whose tangent is t.
    const float w = static_cast<float>(static_cast<extended>(t) / s);
    angle = static_cast<float>(inverse_sin(w));
    // The tangent cannot tell opposite quadrants apart, so the signs of x and y choose the turn:
    // (-1,-1) gives 45 + 180 = 225, and (1,-1) gives -45 + 360 = 315.
    if (x < 0) {
      angle = static_cast<float>(static_cast<extended>(angle) + 180);
    } else if (y < 0) {
      angle = static_cast<float>(static_cast<extended>(angle) + 360);
    }
  }
  const float squares = static_cast<float>(static_cast<extended>(x) * x + static_cast<extended>(y) * y);
  const float r = static_cast<float>(sq_root(squares));
  console::write_line("Polar coordinates are: ");
  console::write("(");
  console::write_single(r);
  console::write(",");
  console::write_single(angle);
  console::write_line(")");
}

void polar_to_cartesian() {
  console::write_line("enter r(distance from origin) and angle");
  float r, angle;
  if (!console::read_single(r) || !console::read_single(angle)) return;
  const float s = sinefunction(angle);
  const float y = static_cast<float>(static_cast<extended>(r) * s);
  const float one_less = static_cast<float>(1.0L - static_cast<extended>(s) * s);
  const float c = static_cast<float>(sq_root(one_less));
  // The root gives only the cosine's size; at 120 degrees it is about 0.5 and must become -0.5.
  const float cosine = cosine_is_negative(angle) ? -c : c;
  const float x = static_cast<float>(static_cast<extended>(r) * cosine);
  console::write_line("cartesion coordinates are:");
  console::write("Answer=(");
  console::write_single(x);
  console::write(",");
  console::write_single(y);
  console::write_line(")");
}

}  // namespace

void conversion_of_points() {
  console::write_line("Type of conversion:");
  console::write_line("1.(x,y) to polar coordinates");
  console::write_line("2.Polar to (x,y) coordinates");
  console::write_line("Give your choices");
  int choice;
  if (!console::read_int(choice)) return;
  if (choice == 1) {
    cartesian_to_polar();
  } else if (choice == 2) {
    polar_to_cartesian();
  } else {
    console::write_line("Wrong choice");
  }
}
