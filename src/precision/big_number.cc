/*
 * Does exact arithmetic on non-negative whole numbers held as 64-bit limbs, with 128-bit
 * intermediates carrying between limbs. Operations work in place and leave the top limb non-zero,
 * which compare and bit_length rely on. Nothing here checks against kLimbs, so callers must bound
 * their numbers beforehand. divide ties the parts together: it estimates from the leading bits,
 * subtracts, then corrects by comparing.
 */
#include "precision/big_number.h"

namespace precision {

namespace {

using u128 = unsigned __int128;

void trim(BigNumber& n) {
  while (n.size > 0 && n.limb[n.size - 1] == 0) --n.size;
}

// n = n - q x d, which must not be negative.
void subtract_multiple(BigNumber& n, std::uint64_t q, const BigNumber& d) {
  std::uint64_t carry = 0;   // of the product
  std::uint64_t borrow = 0;  // of the difference
  int i = 0;
  for (; i < d.size; ++i) {
    const u128 product = static_cast<u128>(q) * d.limb[i] + carry;
    carry = static_cast<std::uint64_t>(product >> 64);
    const std::uint64_t low = static_cast<std::uint64_t>(product);
    // A negative difference wraps modulo 2^128, so its upper half is non-zero exactly when a
    // borrow is due.
    const u128 difference = static_cast<u128>(n.limb[i]) - low - borrow;
    n.limb[i] = static_cast<std::uint64_t>(difference);
    borrow = static_cast<std::uint64_t>(difference >> 64) != 0;
  }
  // Past d's top limb only the last carry and borrow remain to be taken off, and the loop stops
  // once both are spent.
  for (; i < n.size && (carry != 0 || borrow != 0); ++i) {
    const u128 difference = static_cast<u128>(n.limb[i]) - carry - borrow;
    n.limb[i] = static_cast<std::uint64_t>(difference);
    borrow = static_cast<std::uint64_t>(difference >> 64) != 0;
    carry = 0;
  }
  trim(n);
}

}  // namespace

void set(BigNumber& n, std::uint64_t value) {
  n.limb[0] = value;
  n.size = value != 0;
}

void multiply_add(BigNumber& n, std::uint64_t factor, std::uint64_t addend) {
  std::uint64_t carry = addend;
  for (int i = 0; i < n.size; ++i) {
    const u128 product = static_cast<u128>(n.limb[i]) * factor + carry;
    n.limb[i] = static_cast<std::uint64_t>(product);
    carry = static_cast<std::uint64_t>(product >> 64);
  }
  // For n = 0 the loop does not run and a non-zero addend becomes the only limb. There is no trim,
  // so factor must not be 0.
  if (carry != 0) n.limb[n.size++] = carry;
}

void multiply_by_power_of_five(BigNumber& n, std::int64_t k) {
  constexpr std::uint64_t kFiveTo27 = 7450580596923828125ULL;  // the largest power of 5 below 2^64
  // For k = 60 this multiplies twice by 5^27, leaving 5^6 = 15625 for the last step.
  for (; k >= 27; k -= 27) multiply_add(n, kFiveTo27, 0);
  std::uint64_t rest = 1;
  for (; k > 0; --k) rest *= 5;
  if (rest != 1) multiply_add(n, rest, 0);
}

void shift_left(BigNumber& n, std::int64_t bits) {
  if (n.size == 0 || bits == 0) return;
  const int limbs = static_cast<int>(bits / 64);
  const int rest = static_cast<int>(bits % 64);
  const int size = n.size;
  // Whole-limb shifts go apart because shifting a 64-bit limb by 64 - 0 is undefined.
  if (rest == 0) {
    n.limb[size + limbs] = 0;
    for (int i = size - 1; i >= 0; --i) n.limb[i + limbs] = n.limb[i];
  } else {
    n.limb[size + limbs] = n.limb[size - 1] >> (64 - rest);
    // Working from the top down reads each limb before it is overwritten.
    for (int i = size - 1; i > 0; --i) n.limb[i + limbs] = n.limb[i] << rest | n.limb[i - 1] >> (64 - rest);
    n.limb[limbs] = n.limb[0] << rest;
  }
  for (int i = 0; i < limbs; ++i) n.limb[i] = 0;
  n.size = size + limbs + 1;
  trim(n);
}

std::int64_t bit_length(const BigNumber& n) {
  if (n.size == 0) return 0;
  return 64L * n.size - __builtin_clzll(n.limb[n.size - 1]);
}

std::uint64_t bits_at(const BigNumber& n, std::int64_t first) {
  // Stops here because the next line would otherwise shift by 64 or more.
  if (first <= -64) return 0;
  if (first < 0) return bits_at(n, 0) << -first;
  const std::int64_t i = first / 64;
  const int shift = static_cast<int>(first % 64);
  const std::uint64_t low = i < n.size ? n.limb[i] : 0;
  const std::uint64_t high = i + 1 < n.size ? n.limb[i + 1] : 0;
  return shift == 0 ? low : low >> shift | high << (64 - shift);
}

bool any_bit_below(const BigNumber& n, std::int64_t end) {
  if (end <= 0) return false;
  const std::int64_t whole = end / 64 < n.size ? end / 64 : n.size;
  for (std::int64_t i = 0; i < whole; ++i) {
    if (n.limb[i] != 0) return true;
  }
  const int rest = static_cast<int>(end % 64);
  // The left shift drops the bits from `end` up: for end = 70 only the low 6 bits of limb 1 count.
  return end / 64 < n.size && rest != 0 && (n.limb[end / 64] << (64 - rest)) != 0;
}

int compare(const BigNumber& a, const BigNumber& b) {
  if (a.size != b.size) return a.size < b.size ? -1 : 1;
  for (int i = a.size - 1; i >= 0; --i) {
    if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
  }
  return 0;
}

// The first guess divides n's bits from d's top 64 on by d's top 64 bits plus
// one: n < d x 2^64 keeps those bits of n below 2^128, and the guess is never
// above the quotient and at most 5 below it (the top bits' error against
// d's, 2^128 / 2^126, and one for the whole part), which the subtractions
// after it make up.
std::uint64_t divide(BigNumber& n, const BigNumber& d) {
  if (compare(n, d) < 0) return 0;
  // Negative when d has under 64 bits; bits_at then scales both numbers alike. For 100 / 7, first
  // is -61 and the guess is 14, leaving 2. d must not be 0.
  const std::int64_t first = bit_length(d) - 64;
  const std::uint64_t top = bits_at(d, first);
  const u128 bits = static_cast<u128>(bits_at(n, first + 64)) << 64 | bits_at(n, first);
  // top is widened before adding one, since it may be 2^64 - 1.
  std::uint64_t quotient = static_cast<std::uint64_t>(bits / (static_cast<u128>(top) + 1));
  subtract_multiple(n, quotient, d);
  while (compare(n, d) >= 0) {
    subtract_multiple(n, 1, d);
    ++quotient;
  }
  return quotient;
}

}  // namespace precision
