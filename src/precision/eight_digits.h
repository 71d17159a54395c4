#ifndef SCICALC_PRECISION_EIGHT_DIGITS_H
#define SCICALC_PRECISION_EIGHT_DIGITS_H

#include <cstdint>
#include <cstring>

// Eight characters looked at in one 64-bit word, for the scans of long runs
// of digits. Whatever the byte order, the word holds the first character in
// its lowest byte.
namespace precision {

inline constexpr std::uint64_t kEightZeros = 0x3030303030303030;  // "00000000"

inline std::uint64_t eight_at(const char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, 8);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  w = __builtin_bswap64(w);
#endif
  return w;
}

// Whether all eight are '0' to '9' (0x30 to 0x39): each byte's high half is 3,
// and still 3 with 6 added (so the low half is at most 9). A byte that
// carries into the next one when 6 is added is 0xfa or more, whose high half
// already fails, so the carry changes no answer.
inline bool all_digits(std::uint64_t w) {
  constexpr std::uint64_t kHigh = 0xf0f0f0f0f0f0f0f0;
  return ((w & kHigh) | (((w + 0x0606060606060606) & kHigh) >> 4)) == 0x3333333333333333;
}

// How many of the eight, from the first, are digits: as in all_digits, a
// byte's high half is not 3 where it is no digit; a carry from a byte of
// 0xfa or more changes only the bytes above it, after the first that is no
// digit.
inline int leading_digits(std::uint64_t w) {
  constexpr std::uint64_t kHigh = 0xf0f0f0f0f0f0f0f0;
  const std::uint64_t no_digit = ((w & kHigh) ^ kEightZeros) | (((w + 0x0606060606060606) & kHigh) ^ kEightZeros);
  return no_digit == 0 ? 8 : __builtin_ctzll(no_digit) / 8;
}

// The characters from p to last, fewer than eight, as the low bytes of a
// word whose other bytes are 0 (no digit), read as the eight before last
// where `floor`, the start of the text, allows it; false where it does not.
inline bool last_few(const char* p, const char* last, const char* floor, std::uint64_t& w) {
  if (last - floor < 8 || p >= last) return false;
  w = eight_at(last - 8) >> (8 * (8 - (last - p)));
  return true;
}

// The value of eight digits, the first the most significant, from their
// digit values d0 (lowest byte) to d7 (w less kEightZeros). Times 10 plus
// the word moved down a byte puts 10 d(i) + d(i + 1), at most 99, in byte i
// with no carry; bytes 0, 2, 4 and 6 hold the pairs A, B, C and D. Then A and
// C (and B and D, moved down two bytes) taken at bits 0 and 32 and
// multiplied by 100 + 10^6 x 2^32 (and 1 + 10^4 x 2^32) leave at bit 32
// 10^6 A + 10^4 B + 100 C + D, below 2^32; what lies below bit 32 is
// 100 A + B, below 2^32 too, so nothing carries into it, and what is
// beyond bit 64 is dropped.
inline std::uint32_t value_of_eight(std::uint64_t d) {
  d = d * 10 + (d >> 8);
  constexpr std::uint64_t kPairs = 0x000000ff000000ff;
  return static_cast<std::uint32_t>(((d & kPairs) * (100 + (std::uint64_t{1000000} << 32)) +
                                     ((d >> 16) & kPairs) * (1 + (std::uint64_t{10000} << 32))) >> 32);
}

}  // namespace precision

#endif
