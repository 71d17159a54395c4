#include "kernel/quadrant.h"

#include <limits>

#include "kernel/numeric.h"

bool cosine_is_negative(float angle) {
  extended r = static_cast<extended>(angle);
  if (r < 0) r = -r;
  if (!(r <= static_cast<extended>(std::numeric_limits<float>::max()))) return false;
  // Binary long division by 360: every subtraction takes away a multiple
  // 360 * 2^k that is at most r and more than r / 2, so each one is exact.
  extended step = 360.0L;
  while (step * 2.0L <= r) step *= 2.0L;
  for (; step >= 360.0L; step /= 2.0L) {
    if (r >= step) r -= step;
  }
  // A negative angle reduces to 360 - r, which lies in (90, 270) exactly when r does.
  return r > 90.0L && r < 270.0L;
}

float cosine_magnitude(float s) {
  float t = static_cast<float>(1.0L - static_cast<extended>(s) * s);
  return static_cast<float>(sq_root(static_cast<double>(t)));
}

float signed_cosine(float angle, float s) {
  float m = cosine_magnitude(s);
  return cosine_is_negative(angle) ? -m : m;
}
