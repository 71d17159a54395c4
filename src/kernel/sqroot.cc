#include <cstdint>
#include <cstring>
#include <limits>

#include "console/console.h"
#include "kernel/numeric.h"
#include "precision/positive.h"

namespace {

using u128 = unsigned __int128;

// The largest j with j * j <= n, a bit at a time from the top: each bit is
// kept when the square with it stays at most n. Below 2^64 in 64 bits.
std::uint64_t small_whole_root(std::uint64_t n) {
  if (n == 0) return 0;
  const int width = 64 - __builtin_clzll(n);
  std::uint64_t root = 0;
  for (int bit = (width + 1) / 2 - 1; bit >= 0; --bit) {
    const std::uint64_t candidate = root | std::uint64_t{1} << bit;  // below 2^32
    root = candidate * candidate <= n ? candidate : root;
  }
  return root;
}

// The largest j with j * j <= n, by bisection.
std::uint64_t whole_root(u128 n) {
  if (n >> 64 == 0) return small_whole_root(static_cast<std::uint64_t>(n));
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

// The steps of the search: 0, step, step + step, ... accumulated in double,
// each sum formed in extended precision and stored as a double. Both
// searches end within 11 steps (the next tenth passes w + 1, the next
// hundredth the tenth that ended the first search); the tables hold 16, and
// a search that went on would go on accumulating.
struct Steps {
  explicit Steps(double step) {
    value[0] = 0;
    for (int k = 1; k < 16; ++k) value[k] = static_cast<double>(static_cast<extended>(value[k - 1]) + step);
    for (int k = 0; k < 16; ++k) widened[k] = value[k];
  }
  double at(int k, double step) const {
    if (k < 16) return value[k];
    double d = value[15];
    for (int i = 15; i < k; ++i) d = static_cast<double>(static_cast<extended>(d) + step);
    return d;
  }
  // The same step as an extended value, converted once (with the portable
  // type a conversion is some work).
  extended widened_at(int k, double step) const { return k < 16 ? widened[k] : static_cast<extended>(at(k, step)); }
  double value[16];
  extended widened[16];
};

// Where a search may start instead of at step 0: an estimate `steps` of the
// steps it passes (any value; only the speed depends on it), made good by
// `passes`, which tells whether the search passes a given step
// without ending there. The squares grow with the step (the steps are
// positive, and rounding and squaring positive values keep their order), so a
// search that passes step m - 1 passed every step before it too: it starts at
// m. Otherwise it starts at 0.
template <typename Passes>
int start_of_search(double steps, Passes passes) {
  if (!(steps >= 1)) return 0;
  const int m = steps < 12 ? static_cast<int>(steps) : 11;
  return passes(m - 1) ? m : 0;
}

// The tenths and then the hundredths above the whole part w, stepping by the
// accumulated double constants 0.1 and 0.01 and testing the squares exactly.
// The accumulated steps come from tables, so the tests of one search do not
// wait on each other. Each search starts near its end (start_of_search), from
// the root's part left over, x - w^2, over 2w + 1, which lies below it.
template <typename Number>
double fine_search(Number w, double x) {
  static const Steps tenths(0.1);
  static const Steps hundredths(0.01);
  const Number target = x;
  const double whole = static_cast<double>(w);
  auto tenth_passes = [&](int k) {
    const Number g = w + tenths.widened_at(k, 0.1);
    const Number next = g + 0.1;
    return g * g < target && next * next <= target;
  };
  Number tenth = w;  // the tenth where the first search ends
  for (int k = start_of_search(10 * (x - whole * whole) / (2 * whole + 1), tenth_passes);; ++k) {
    Number g = w + tenths.widened_at(k, 0.1);
    Number next = g + 0.1;
    if (g * g < target && next * next > target) {
      tenth = g;
      break;
    }
    if (g * g >= target) return static_cast<double>(g);
  }
  const double low = static_cast<double>(tenth);
  auto hundredth_passes = [&](int k) {
    const Number h = tenth + hundredths.widened_at(k, 0.01);
    const Number next = h + 0.01;
    return h * h < target && next * next <= target;
  };
  for (int k = start_of_search(100 * (x - low * low) / (2 * low + 0.1), hundredth_passes);; ++k) {
    Number h = tenth + hundredths.widened_at(k, 0.01);
    Number next = h + 0.01;
    if (h * h < target && next * next > target) return static_cast<double>(h);
    if (h * h >= target) return static_cast<double>(h);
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

#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED

// The search's values for an x below 1 with the portable type: the whole
// part is 0 and the target x is 0 or a positive normal extended value (a
// double's subnormals are normal in the wider range). Every other value is 0
// (a step of 0 added to the whole part 0) or a sum of steps from 0.01 to
// below 2, and every product the square of one, 0 or from 10^-4 on: in the
// positive steps with 0 beside them, as the type adds and multiplies them.
// 0 + b is b, and 0 + 0 is +0; a value plus 0 is the value (the positive
// steps' sum, as 0 lies more than 65 places below); a product with 0 is +0.
struct BelowOne {
  BelowOne(double x) : value(positive::of(x)) {}
  BelowOne(extended x) : value(positive::of(x)) {}
  BelowOne(positive::Value v) : value(v) {}
  explicit operator double() const { return static_cast<double>(positive::to_extended(value)); }
  bool is_zero() const { return value.significand == 0; }
  positive::Value value;
};

__attribute__((always_inline)) inline BelowOne operator+(BelowOne a, BelowOne b) {
  if (a.is_zero()) return b;
  return (positive::Number(a.value) + positive::Number(b.value)).value;
}
__attribute__((always_inline)) inline BelowOne operator*(BelowOne a, BelowOne b) {
  if (a.is_zero() || b.is_zero()) return BelowOne(0.0);
  return (positive::Number(a.value) * positive::Number(b.value)).value;
}
__attribute__((always_inline)) inline bool operator<(BelowOne a, BelowOne b) {
  return positive::Number(a.value) < positive::Number(b.value);
}
__attribute__((always_inline)) inline bool operator>(BelowOne a, BelowOne b) { return b < a; }
__attribute__((always_inline)) inline bool operator<=(BelowOne a, BelowOne b) { return !(b < a); }
__attribute__((always_inline)) inline bool operator>=(BelowOne a, BelowOne b) { return !(a < b); }

#endif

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
#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED
  if (x < 1) return fine_search(BelowOne(0.0), x);
#else
  if (x < 1) return fine_search(extended(0), x);
#endif
  if (x == std::numeric_limits<double>::infinity()) return x;
  if (x >= kTwoTo128) return huge_whole_root(x);
  // The whole part of the root, found directly: the first j with
  // j * j <= x < (j + 1) * (j + 1).
  u128 floor_x = x < kTwoTo63 ? static_cast<u128>(static_cast<std::uint64_t>(x))
                              : static_cast<u128>(x);
  std::uint64_t j = whole_root(floor_x);
  // The square, exact in 64 bits below 2^32 (converted to double alike either way).
  const double square = j >> 32 == 0 ? static_cast<double>(j * j) : static_cast<double>(static_cast<u128>(j) * j);
  if (square == x) return static_cast<double>(j);
  if (static_cast<double>(j) >= kTwoTo52) return static_cast<double>(j);
#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED
  // From 1 on every value of the search is positive and normal (below 2^130).
  return fine_search(positive::Number(static_cast<extended>(j)), x);
#else
  return fine_search(static_cast<extended>(j), x);
#endif
}
