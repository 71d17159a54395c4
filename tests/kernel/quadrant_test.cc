// Whether an angle's cosine is negative, by binary long division by 360 with
// its halving step a product by 0.5: it must agree with the division written
// with / 2 on the quadrants' edges and their neighbours, on angles of every
// size, and at the ends of float's range.
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "bits.h"
#include "kernel/quadrant.h"
#include "precision/extended.h"

namespace {

bool divided_by_halves(float angle) {
  extended r = static_cast<extended>(angle);
  if (r < 0) r = -r;
  if (!(r <= static_cast<extended>(std::numeric_limits<float>::max()))) return false;
  extended step = 360;
  while (step * 2 <= r) step = step * 2;
  for (; step >= extended(360); step = step / 2) {
    if (r >= step) r = r - step;
  }
  return r > extended(90) && r < extended(270);
}

}  // namespace

TEST(CosineIsNegative, SameAsTheDivisionByHalves) {
  const float inf = std::numeric_limits<float>::infinity();
  for (int k = -400; k <= 400; ++k) {
    const float edge = static_cast<float>(k) * 45;
    for (float angle : {edge, std::nextafter(edge, -inf), std::nextafter(edge, inf)}) {
      EXPECT_EQ(cosine_is_negative(angle), divided_by_halves(angle)) << angle;
    }
  }
  // Multiples of 360 x 2^k, where the division's steps meet r exactly.
  for (int k = 0; k < 118; ++k) {
    const float turn = std::ldexp(360.0f, k);
    for (float angle : {turn, turn + std::ldexp(90.0f, k), std::nextafter(turn, inf), std::nextafter(turn, 0.0f)}) {
      EXPECT_EQ(cosine_is_negative(angle), divided_by_halves(angle)) << angle;
      EXPECT_EQ(cosine_is_negative(-angle), divided_by_halves(-angle)) << -angle;
    }
  }
  std::uint32_t state = 0x9e3779b9u;
  for (int i = 0; i < 200000; ++i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    const float angle = float_from_bits(state);
    ASSERT_EQ(cosine_is_negative(angle), divided_by_halves(angle)) << angle;
  }
  for (float angle : {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), inf, -inf,
                      std::numeric_limits<float>::quiet_NaN(), 0.0f, -0.0f, 1e-45f}) {
    EXPECT_EQ(cosine_is_negative(angle), divided_by_halves(angle)) << angle;
  }
}
