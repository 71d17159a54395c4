#ifndef SCICALC_PRECISION_BIG_NUMBER_H
#define SCICALC_PRECISION_BIG_NUMBER_H

#include <cstdint>

// Whole numbers of up to 40,960 bits in an array of their own, for reading
// and writing decimals exactly: no heap. Only the limbs below `size` are
// ever read, so a new number costs nothing to make.
namespace precision {

struct BigNumber {
  static constexpr int kLimbs = 640;
  int size = 0;  // limbs in use, the top one non-zero; 0 for zero
  std::uint64_t limb[kLimbs];  // least significant first
};

// n = value.
void set(BigNumber& n, std::uint64_t value);
// n = n x factor + addend.
void multiply_add(BigNumber& n, std::uint64_t factor, std::uint64_t addend);
// n = n x 5^k.
void multiply_by_power_of_five(BigNumber& n, std::int64_t k);
// n = n x 2^bits.
void shift_left(BigNumber& n, std::int64_t bits);
// The number of bits up to the top one set; 0 for zero.
std::int64_t bit_length(const BigNumber& n);
// Bits first to first + 63 of n (first may be negative: the bits below 0 are 0).
std::uint64_t bits_at(const BigNumber& n, std::int64_t first);
// Whether any bit below bit `end` is set.
bool any_bit_below(const BigNumber& n, std::int64_t end);
// -1, 0 or 1 as a is less than, equal to or greater than b.
int compare(const BigNumber& a, const BigNumber& b);
// The quotient n / d, which must lie below 2^64; n is left holding the
// remainder.
std::uint64_t divide(BigNumber& n, const BigNumber& d);

}  // namespace precision

#endif
