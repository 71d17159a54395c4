#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "console/console.h"
#include "convert/convert.h"
#include "kernel/numeric.h"

namespace {

// Asks for the length and the digits, most significant first. The digits are
// stored as they arrive, so a length that is never typed out costs nothing.
// False when the dialogue has ended (bad length, non-number or end of input).
bool read_binary(std::vector<int>& digits) {
  console::write_line("Enter the length of binary:");
  int length;
  if (!console::read_int(length)) return false;
  if (length < 1) {
    console::write_line("Wrong input");
    return false;
  }
  console::write_line("Digits should contain only 0 or 1");
  for (int k = 0; k < length; ++k) {
    int digit;
    if (!console::read_int(digit)) return false;
    digits.push_back(digit);
  }
  return true;
}

// higher_power(2, place), without its passes: doubling a double is exact up to
// 2^1023, the step to 2^1024 overflows to +inf, and +inf stays +inf.
double power_of_two(std::size_t place) {
  if (place >= 1024) return std::numeric_limits<double>::infinity();
  std::uint64_t bits = static_cast<std::uint64_t>(1023 + place) << 52;
  double power;
  std::memcpy(&power, &bits, sizeof power);
  return power;
}

// What the sum of the places left after digits[k] makes of a sum that is
// already infinite or NaN, without adding infinities one by one. NaN stays
// NaN, and every NaN is written "nan". An infinite sum stays as it is through
// the finite terms of the places below 1024; from place 1024 on the weight is
// +inf, and the term of a digit is +inf, -inf or (for 0) NaN, so the sum turns
// NaN at the first term of the other sign or NaN, and is kept otherwise.
double settled_sum(const std::vector<int>& digits, std::size_t k, double sum) {
  if (sum != sum) return sum;
  const std::size_t n = digits.size();
  for (std::size_t j = k; j-- > 1;) {
    if (n - 1 - j < 1024) continue;
    if (sum > 0 ? digits[j] <= 0 : digits[j] >= 0) return std::numeric_limits<double>::quiet_NaN();
  }
  return sum;
}

// The weight of a place below 64: 2 to the place, truncated to a whole number.
std::uint64_t whole_weight(std::size_t place) {
  return static_cast<std::uint64_t>(higher_power(2.0, static_cast<double>(place)));
}

// The exact sum of digits[k] x 2^(n-1-k) for k from n-1 down to `first`. False
// when it cannot be held in 64 bits, signed or unsigned: the sum leaves the
// range -2^63 to 2^64-1, or a digit other than 0 stands at place 64 or above.
bool whole_sum(const std::vector<int>& digits, std::size_t first, __int128& sum) {
  sum = 0;
  std::size_t n = digits.size();
  for (std::size_t k = n; k-- > first;) {
    if (digits[k] == 0) continue;
    std::size_t place = n - 1 - k;
    if (place >= 64) return false;
    sum += static_cast<__int128>(digits[k]) * whole_weight(place);
  }
  return sum >= INT64_MIN && sum <= static_cast<__int128>(UINT64_MAX);
}

// "Answer is: " and the whole sum from `first` on, or "Wrong input" when it does not fit.
void write_whole_answer(const std::vector<int>& digits, std::size_t first) {
  __int128 sum;
  if (!whole_sum(digits, first, sum)) {
    console::write_line("Wrong input");
    return;
  }
  console::write("Answer is: ");
  if (sum < 0) {
    console::write_int(static_cast<long long>(sum));
  } else {
    console::write_uint(static_cast<unsigned long long>(sum));
  }
  console::end_line();
}

// Places 99 down to 0 of a non-negative number, cut at its leading 1 when that
// is found; 0 and 1 have none and show all hundred places.
void write_places(long long q) {
  int place[100] = {};
  int top = 99;
  for (int i = 0; i <= 99; ++i) {
    long long r = q % 2;
    q = q / 2;
    if (r == 1) place[i] = 1;
    if (r == 0) place[i] = 0;
    // q started below 2^63, so its leading 1 stands below place 63 and place i + 1 exists.
    if (q == 1) {
      place[i + 1] = 1;
      top = i + 1;
      break;
    }
  }
  for (int k = top; k >= 0; --k) console::write_int(place[k]);
}

}  // namespace

void binary_to_deci_s() {
  std::vector<int> digits;
  if (!read_binary(digits)) return;
  if (digits[0] != 1) {
    write_whole_answer(digits, 1);
    return;
  }
  // Two's complement: flip the bits after the sign, sum them in double, add 1, negate.
  std::size_t n = digits.size();
  for (std::size_t k = 1; k < n; ++k) {
    if (digits[k] == 0) {
      digits[k] = 1;
    } else if (digits[k] == 1) {
      digits[k] = 0;
    }
  }
  double sum = 0;
  for (std::size_t k = n - 1; k >= 1; --k) {
    double weight = power_of_two(n - 1 - k);
    sum = static_cast<double>(static_cast<extended>(sum) +
                              static_cast<extended>(digits[k]) * static_cast<extended>(weight));
    if (sum - sum != 0) {
      sum = settled_sum(digits, k, sum);
      break;
    }
  }
  double answer = static_cast<double>(-(static_cast<extended>(sum) + 1.0L));
  console::write("Answer is: ");
  console::write_double(answer);
  console::end_line();
}

void binary_to_deci_us() {
  std::vector<int> digits;
  if (!read_binary(digits)) return;
  write_whole_answer(digits, 0);
}

void deci_to_binary() {
  console::write_line("Enter the decimal number");
  int d;
  if (!console::read_int(d)) return;
  long long magnitude = d;
  if (magnitude < 0) {
    console::write("-");
    magnitude = -magnitude;
  }
  write_places(magnitude);
}
