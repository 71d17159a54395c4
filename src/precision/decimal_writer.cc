// Decimal digits of m x 2^q, exact, in whole numbers held on the stack.
#include "precision/decimal_writer.h"

#include "precision/big_number.h"
#include "precision/powers.h"

namespace precision {

namespace {

// m x 2^q x 10^s rounded to a whole number, ties to even, or UINT64_MAX
// where it is 2^64 or more.
std::uint64_t scaled(std::uint64_t m, std::int64_t q, std::int64_t s) {
  constexpr std::uint64_t kTooLarge = UINT64_MAX;
  BigNumber n;
  set(n, m);
  const std::int64_t t = q + s;  // the power of two of m x 5^s x 2^t
  std::uint64_t whole = 0;
  bool above_half = false;
  bool half = false;
  if (s >= 0) {
    multiply_by_power_of_five(n, s);
    if (bit_length(n) + t > 64) return kTooLarge;
    if (t >= 0) return bits_at(n, -t);
    whole = bits_at(n, -t);
    const bool half_bit = (bits_at(n, -t - 1) & 1) != 0;
    const bool below = any_bit_below(n, -t - 1);
    half = half_bit && !below;
    above_half = half_bit && below;
  } else {
    BigNumber five;
    set(five, 1);
    multiply_by_power_of_five(five, -s);
    if (t >= 0) {
      shift_left(n, t);
    } else {
      shift_left(five, -t);
    }
    if (bit_length(n) > bit_length(five) + 63) return kTooLarge;
    whole = divide(n, five);
    if (n.size != 0) {
      shift_left(n, 1);
      const int against_half = compare(n, five);
      half = against_half == 0;
      above_half = against_half > 0;
    }
  }
  return whole + (above_half || (half && (whole & 1) != 0));
}

}  // namespace

// The exponent x of the first digit is guessed from the binary exponent, and
// m x 2^q x 10^(count - 1 - x) rounded to a whole number gives the digits
// when it has `count` of them; otherwise x was one off and is moved. A
// rounding up to 10^count is 1 followed by zeros with the next exponent.
std::int64_t decimal_digits(std::uint64_t m, std::int64_t q, char* digits, int count) {
  std::int64_t x = ((q + 63) * 1233) >> 12;
  std::uint64_t n = 0;
  for (;;) {
    n = scaled(m, q, count - 1 - x);
    if (n == kPowersOfTen[count]) {
      n = kPowersOfTen[count - 1];
      ++x;
      break;
    }
    if (n > kPowersOfTen[count]) {
      ++x;
    } else if (n < kPowersOfTen[count - 1]) {
      --x;
    } else {
      break;
    }
  }
  // 10^(count - 1) may also be a value below 10^x rounded up at the wrong
  // place: then the digits one place further down are fewer than 10^count.
  if (n == kPowersOfTen[count - 1]) {
    const std::uint64_t below = scaled(m, q, count - x);
    if (below < kPowersOfTen[count]) {
      n = below;
      --x;
    }
  }
  for (int i = count - 1; i >= 0; --i) {
    digits[i] = static_cast<char>('0' + n % 10);
    n /= 10;
  }
  digits[count] = '\0';
  return x;
}

}  // namespace precision
