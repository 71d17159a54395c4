#ifndef SCICALC_PRECISION_WIDE_POWERS_H
#define SCICALC_PRECISION_WIDE_POWERS_H

#include <cstdint>

// The top 128 bits of 5^q, truncated, for q from kLeastWidePower to
// kGreatestWidePower: the decimal reader's product route. Worked out by the
// compiler in exact whole-number arithmetic (32-bit limbs), so no digit of
// them is written down here.
namespace precision {

// 5^q = (high x 2^64 + low + d) x 2^exponent, with high's top bit set and
// 0 <= d < 1; `exact` where d = 0.
struct WidePower {
  std::uint64_t high;
  std::uint64_t low;
  int exponent;
  bool exact;
};

// Every double (10^-324 to 10^308, with up to 38 digits before the last one
// kept) and the extended values from about 10^-400 to 10^400.
inline constexpr int kLeastWidePower = -440;
inline constexpr int kGreatestWidePower = 400;

namespace detail {

// A whole number of up to 40 x 32 bits, least significant limb first.
struct Limbs {
  static constexpr int kSize = 40;
  std::uint32_t limb[kSize] = {};

  constexpr int bit_length() const {
    for (int i = kSize - 1; i >= 0; --i) {
      if (limb[i] != 0) {
        int n = 32;
        while ((limb[i] >> (n - 1)) == 0) --n;
        return 32 * i + n;
      }
    }
    return 0;
  }
  // The 32 bits from bit `at` up (bits below 0 read as 0).
  constexpr std::uint32_t bits32(int at) const {
    if (at <= -32) return 0;
    if (at < 0) return limb[0] << -at;
    const int i = at / 32;
    std::uint64_t v = limb[i];
    if (i + 1 < kSize) v |= std::uint64_t{limb[i + 1]} << 32;
    return static_cast<std::uint32_t>(v >> (at % 32));
  }
  constexpr void times_five() {
    std::uint64_t carry = 0;
    for (std::uint32_t& l : limb) {
      const std::uint64_t v = std::uint64_t{l} * 5 + carry;
      l = static_cast<std::uint32_t>(v);
      carry = v >> 32;
    }
  }
  // floor(n / 5): with floor(floor(x / a) / b) = floor(x / ab), repeated
  // steps leave floor(2^M / 5^k) exactly.
  constexpr void divide_by_five() {
    std::uint64_t rest = 0;
    for (int i = kSize - 1; i >= 0; --i) {
      const std::uint64_t v = rest << 32 | limb[i];
      limb[i] = static_cast<std::uint32_t>(v / 5);
      rest = v % 5;
    }
  }
  // The 128 bits from bit `first` up, and whether any bit below `first` is
  // set.
  constexpr void top(int first, std::uint64_t& high, std::uint64_t& low, bool& below) const {
    high = std::uint64_t{bits32(first + 96)} << 32 | bits32(first + 64);
    low = std::uint64_t{bits32(first + 32)} << 32 | bits32(first);
    below = false;
    for (int i = 0; i < first / 32; ++i) below = below || limb[i] != 0;
    if (first > 0 && first % 32 != 0) below = below || (limb[first / 32] << (32 - first % 32)) != 0;
  }
};

struct WidePowers {
  WidePower at[kGreatestWidePower - kLeastWidePower + 1];

  constexpr WidePowers() : at() {
    // q >= 0: n = 5^q exactly; its top 128 bits are floor(n / 2^j), j its
    // length less 128 (bits below 0 read as 0, which multiplies by 2^-j
    // for j < 0, exactly).
    Limbs n;
    n.limb[0] = 1;
    for (int q = 0; q <= kGreatestWidePower; ++q) {
      const int j = n.bit_length() - 128;
      WidePower& p = at[q - kLeastWidePower];
      bool below = false;
      n.top(j, p.high, p.low, below);
      p.exponent = j;
      p.exact = !below;
      n.times_five();
    }
    // q = -k < 0: x = floor(2^M / 5^k), kept at 128 bits or more while
    // 5^k < 2^(M - 128) (5^440 < 2^1022, M = 1216); its top 128 bits are
    // floor(x / 2^j) = floor(2^(M - j) / 5^k), so 5^-k is them plus less
    // than 1, times 2^(j - M). Never exact: 5^k divides no power of two.
    constexpr int kM = 1216;
    Limbs x;
    x.limb[kM / 32] = std::uint32_t{1} << (kM % 32);
    for (int k = 1; k <= -kLeastWidePower; ++k) {
      x.divide_by_five();
      const int j = x.bit_length() - 128;
      WidePower& p = at[-k - kLeastWidePower];
      bool below = false;
      x.top(j, p.high, p.low, below);
      p.exponent = j - kM;
      p.exact = false;
    }
  }
};

}  // namespace detail

inline constexpr detail::WidePowers kWidePowers{};

// 5^q, for q from kLeastWidePower to kGreatestWidePower.
constexpr const WidePower& wide_power_of_five(int q) { return kWidePowers.at[q - kLeastWidePower]; }

}  // namespace precision

#endif
