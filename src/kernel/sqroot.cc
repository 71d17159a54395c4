#include <cstdint>
#include <cstring>
#include <limits>

#include "console/console.h"
#include "kernel/numeric.h"

namespace {

using u128 = unsigned __int128;

// The largest j with j * j <= n, by bisection.
std::uint64_t whole_root(u128 n) {
  int width = 0;
  for (u128 rest = n; rest != 0; rest >>= 1) ++width;
  // The root has at most half as many bits as n, rounded up.
  std::uint64_t low = 0;
  std::uint64_t high = width >= 127 ? UINT64_MAX : (std::uint64_t{1} << ((width + 1) / 2)) - 1;
  while (low < high) {
    std::uint64_t mid = low + (high - low) / 2 + 1;
    if (static_cast<u128>(mid) * mid <= n) {
      low = mid;
    } else {
      high = mid - 1;
    }
  }
  return low;
}

// The tenths and then the hundredths above the whole part w, stepping by the
// accumulated double constants 0.1 and 0.01 and testing the squares exactly.
double fine_search(extended w, double x) {
  const extended target = x;
  double d1 = 0;
  for (;;) {
    extended g = w + d1;
    extended next = g + 0.1;
    if (g * g < target && next * next > target) break;
    if (g * g >= target) return static_cast<double>(g);
    d1 = static_cast<double>(static_cast<extended>(d1) + 0.1);
  }
  double d2 = 0;
  for (;;) {
    extended h = (w + d1) + d2;
    extended next = h + 0.01;
    if (h * h < target && next * next > target) return static_cast<double>(h);
    if (h * h >= target) return static_cast<double>(h);
    d2 = static_cast<double>(static_cast<extended>(d2) + 0.01);
  }
}

// floor(sqrt(x)) rounded to double, for a whole x of 2^128 or more: the root of
// x's significand shifted into 128 bits gives the leading 64 bits of the
// root; whatever lies below them only decides the rounding.
double huge_whole_root(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  int exponent = static_cast<int>((bits >> 52) & 0x7ff) - 1075;
  std::uint64_t significand = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  int shift = exponent % 2 == 0 ? 74 : 73;
  u128 n = static_cast<u128>(significand) << shift;
  int half = (exponent - shift) / 2;  // x = n * 4^half
  std::uint64_t root = whole_root(n);
  bool below = static_cast<u128>(root) * root != n;
  int width = 64;
  while (!(root >> (width - 1))) --width;
  int drop = width - 53;
  std::uint64_t kept = root >> drop;
  std::uint64_t rest = root & ((std::uint64_t{1} << drop) - 1);
  std::uint64_t halfway = std::uint64_t{1} << (drop - 1);
  if (rest > halfway || (rest == halfway && (below || (kept & 1)))) ++kept;
  double result = static_cast<double>(kept);
  for (int i = 0; i < drop + half; ++i) result *= 2;
  return result;
}

constexpr double kTwoTo52 = 4503599627370496.0;
constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr double kTwoTo128 = 340282366920938463463374607431768211456.0;

}  // namespace

double sq_root(double x) {
  if (x < 0) {
    console::write_line("Are you serious???");
    return std::numeric_limits<double>::quiet_NaN();
  }
  if (x != x) return x;
  if (x < 1) return fine_search(0, x);
  if (x == std::numeric_limits<double>::infinity()) return x;
  if (x >= kTwoTo128) return huge_whole_root(x);
  // The whole part of the root, found directly: the first j with
  // j * j <= x < (j + 1) * (j + 1).
  u128 floor_x = x < kTwoTo63 ? static_cast<u128>(static_cast<std::uint64_t>(x))
                              : static_cast<u128>(x);
  std::uint64_t j = whole_root(floor_x);
  if (static_cast<double>(static_cast<u128>(j) * j) == x) return static_cast<double>(j);
  if (static_cast<double>(j) >= kTwoTo52) return static_cast<double>(j);
  return fine_search(static_cast<extended>(j), x);
}
