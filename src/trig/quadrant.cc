#include "trig/quadrant.h"

#include <limits>

bool cosine_is_negative(float angle) {
  long double r = static_cast<long double>(angle);
  if (r < 0) r = -r;
  if (!(r <= static_cast<long double>(std::numeric_limits<float>::max()))) return false;
  // Binary long division by 360: every subtraction takes away a multiple
  // 360 * 2^k that is at most r and more than r / 2, so each one is exact.
  long double step = 360.0L;
  while (step * 2.0L <= r) step *= 2.0L;
  for (; step >= 360.0L; step /= 2.0L) {
    if (r >= step) r -= step;
  }
  // A negative angle reduces to 360 - r, which lies in (90, 270) exactly when r does.
  return r > 90.0L && r < 270.0L;
}
