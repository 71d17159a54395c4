#include "kernel/quadrant.h"

#include <limits>

#include "kernel/numeric.h"

bool cosine_is_negative(float angle) {
  extended r = static_cast<extended>(angle);
  if (r < 0) r = -r;
  if (!(r <= static_cast<extended>(std::numeric_limits<float>::max()))) return false;
  // Binary long division by 360: every subtraction takes away a multiple
  // 360 * 2^k that is at most r and more than r / 2, so each one is exact.
  // The constants are whole numbers, exact in either type (the portable
  // type takes them without a conversion from long double), and halving a
  // multiple of 360 by 0.5 is exact, as dividing it by 2 is.
  const extended full_turn = 360;
  extended step = full_turn;
  while (step * 2 <= r) step *= 2;
  for (; step >= full_turn; step *= 0.5) {
    if (r >= step) r -= step;
  }
  // A negative angle reduces to 360 - r, which lies in (90, 270) exactly when r does.
  return r > extended(90) && r < extended(270);
}

float cosine_magnitude(float s) {
  float t = static_cast<float>(extended(1) - static_cast<extended>(s) * s);
  return static_cast<float>(sq_root(static_cast<double>(t)));
}

float signed_cosine(float angle, float s) {
  float m = cosine_magnitude(s);
  return cosine_is_negative(angle) ? -m : m;
}
