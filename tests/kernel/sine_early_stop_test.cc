// sinefunction ends its series once no later term can change the single-
// precision sum. It must give the bits of the loop that runs until its term
// is zero (from there on every pass adds zero): on millions of angles spread
// over every value and every exponent of the reduced range, on every float
// near the angles whose sine is 0, 1/2 or 1, and through the reduction.
// (Fewer with the portable extended type, whose steps are slow.)
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "bits.h"
#include "random.h"
#include "precision/extended.h"
#include "kernel/numeric.h"
#include "kernel/reduction.h"

namespace {

#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED
constexpr int kPerShard = 5000;
constexpr int kNearEach = 500;
constexpr int kTurns = 5000;
#else
constexpr int kPerShard = 1000000;
constexpr int kNearEach = 20000;
constexpr int kTurns = 200000;
#endif

// The series run until its term is zero, as the passes are defined.
float series_to_zero_term(float angle) {
  const extended pi = 3.141592653589793;
  float x = reduce_degrees(angle);
  if (x != x) return x;
  if (x == 180 || x == -180) x = 0;
  float a = static_cast<float>((static_cast<extended>(x) * pi) / 180);
  float result = 0;
  float term = a;
  for (std::int64_t i = 0; i < 10000000; ++i) {
    result = static_cast<float>(static_cast<extended>(result) + term);
    extended divisor = static_cast<extended>((2 * i + 2) * (2 * i + 3));
    term = static_cast<float>(static_cast<extended>(term) * (-(static_cast<extended>(a) * a) / divisor));
    if (term == 0) break;
  }
  return result;
}

void expect_series(float angle) {
  ASSERT_EQ(bits_of(sinefunction(angle)), bits_of(series_to_zero_term(angle))) << angle;
}

}  // namespace

// A million angles per shard (natively): uniform over [-180, 180], and floats with
// random bits below 180 in magnitude (every exponent, subnormals included).
class SineShard : public ::testing::TestWithParam<int> {};

TEST_P(SineShard, AgreesWithTheSeriesToItsZeroTerm) {
  Random random{0xb5c0fbcfec4d3b2fULL + 0x9e3779b97f4a7c15ULL * static_cast<std::uint64_t>(GetParam())};
  for (int i = 0; i < kPerShard; ++i) {
    float angle;
    if (i % 2 == 0) {
      angle = static_cast<float>(static_cast<double>(random.next() >> 11) / 9007199254740992.0 * 360 - 180);
    } else {
      do {
        angle = float_from_bits(static_cast<std::uint32_t>(random.next()));
      } while (!(angle >= -180 && angle <= 180));
    }
    expect_series(angle);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(SinefunctionEarlyStop, SineShard, ::testing::Range(0, 4));

TEST(SinefunctionEarlyStop, EveryFloatNearTheSpecialAngles) {
  for (float centre : {0.0f, 30.0f, 90.0f, 150.0f, 180.0f, -30.0f, -90.0f, -150.0f, -180.0f, 360.0f, 720.0f}) {
    float up = centre;
    float down = centre;
    for (int k = 0; k < kNearEach; ++k) {
      expect_series(up);
      expect_series(down);
      if (::testing::Test::HasFatalFailure()) return;
      up = std::nextafter(up, std::numeric_limits<float>::infinity());
      down = std::nextafter(down, -std::numeric_limits<float>::infinity());
    }
  }
  // Through the reduction: angles of several turns, and the smallest ones.
  Random random{0x3c6ef372fe94f82bULL};
  for (int i = 0; i < kTurns; ++i) {
    expect_series(static_cast<float>(static_cast<double>(random.next() >> 11) / 9007199254740992.0 * 2e6 - 1e6));
    if (::testing::Test::HasFatalFailure()) return;
  }
  for (float tiny : {std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(), 1e-30f, 1e-7f}) {
    expect_series(tiny);
    expect_series(-tiny);
  }
}
