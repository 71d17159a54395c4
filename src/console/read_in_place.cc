#include "console/read_in_place.h"

#include <cstdint>

#include "precision/decimal_reader.h"
#include "precision/eight_digits.h"
#include "precision/powers.h"

// Why these reads agree with formatted extraction in the classic locale
// (console/extraction.h):
// - Extraction takes characters while they can continue the number, looking
//   at the first one that cannot without taking it: a sign; then digits, and
//   one point before any exponent; then e or E, only after a digit, with an
//   optional sign and digits. The scans below take the same characters, and
//   they never look at `end`, so no read of more input is ever due here.
// - A whole-number read collects the digits into a long and fails beyond the
//   range of int. Nine digits or fewer always fit, and the value is the digits'
//   value with the sign applied; longer tokens are left to the extraction.
// - A token that extraction fails on (nothing after the sign or the point, an
//   exponent without digits) is left to it; what remains is a complete decimal
//   constant, which both read by the program's one reader
//   (precision/decimal_reader.h), correctly rounded to nearest; negation is
//   exact. Leading zeros, the case of e and a plus sign do not change the value.
// - Most tokens have few digits and a short exponent, gathered here as they
//   are scanned, and go to the reader's quick routes with them (one rounded
//   operation, then the product); the others are read whole. A token with a
//   run of more than 16 digits is scanned by the reader itself
//   (precision::read_token), which takes the same characters and leaves to
//   the extraction the same tokens: an exponent without digits, or a token
//   that reaches `end`.
// - A value out of range (an infinity, which extraction turns into a
//   failure) is left to the extraction.
namespace console {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Skips a sign, if there is one, and says whether it was a minus.
bool take_sign(const char*& p, const char* end) {
  if (p < end && (*p == '-' || *p == '+')) return *p++ == '-';
  return false;
}

// A real number's unsigned text: where it ends, and its value as a whole
// number times a power of ten when that is small (at most 19 digits in all,
// an exponent of at most four digits).
struct Decimal {
  const char* last = nullptr;  // null: no digit before the exponent, an
                               // exponent without digits, or the text reaches `end`
  bool small = true;
  bool long_run = false;  // a run of more than 16 digits, read whole by the reader
  std::uint64_t digits = 0;
  int exponent = 0;
};

// The value of the digit c, or 10 or more for any other character.
unsigned digit_value(char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0'; }

// A run of digits appended to `digits`: one at a time for the first eight
// (short tokens are the common ones, and a chain of multiplications by 10
// is the quickest way through a few), then the next eight at once where
// they are all digits, or the fewer left in one word where eight
// characters of the token end there (precision/eight_digits.h). False, with
// `p` left anywhere, for a run of more than 16 digits: the token is read
// whole by precision::read_token. `floor` is the start of the token, below
// which nothing is read.
inline __attribute__((always_inline)) bool take_digits(const char*& p, const char* end, const char* floor,
                                                       std::uint64_t& digits) {
  const char* q = p;
  std::uint64_t value = digits;
  unsigned v;
  const char* const eighth = end - p > 8 ? p + 8 : end;
  for (; q < eighth && (v = digit_value(*q)) < 10; ++q) value = value * 10 + v;
  if (q - p == 8) {
    std::uint64_t w = 0;
    if (end - q >= 8 ? (w = precision::eight_at(q), true) : precision::last_few(q, end, floor, w)) {
      const int n = precision::leading_digits(w);
      if (n == 8) {
        if (end - q > 8 && digit_value(q[8]) < 10) return false;
        value = value * 100000000 + precision::value_of_eight(w - precision::kEightZeros);
        q += 8;
      } else if (n > 0) {
        const std::uint64_t d = (w - precision::kEightZeros) & (~std::uint64_t{0} >> (8 * (8 - n)));
        value = value * precision::kPowersOfTen[n] + precision::value_of_eight(d << (8 * (8 - n)));
        q += n;
      }
    } else {
      for (; q < end && (v = digit_value(*q)) < 10; ++q) value = value * 10 + v;
    }
  }
  p = q;
  digits = value;
  return true;
}

Decimal scan_real(const char* p, const char* end) {
  Decimal d;
  const char* first = p;
  if (!take_digits(p, end, first, d.digits)) {
    d.long_run = true;
    return d;
  }
  std::ptrdiff_t count = p - first;
  if (p < end && *p == '.') {
    const char* fraction = ++p;
    if (!take_digits(p, end, first, d.digits)) {
      d.long_run = true;
      return d;
    }
    d.exponent = -static_cast<int>(p - fraction < 100000 ? p - fraction : 100000);
    count += p - fraction;
  }
  if (count == 0) return d;
  if (count > 19) d.small = false;
  if (p < end && (*p == 'e' || *p == 'E')) {
    ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    const char* digits = p;
    int written = 0;
    for (unsigned v; p < end && (v = digit_value(*p)) < 10; ++p) {
      written = written * 10 + static_cast<int>(v);
      if (written > 9999) {
        d.small = false;
        written = 9999;
      }
    }
    if (p == digits) return d;
    d.exponent += negative ? -written : written;
  }
  if (p < end) d.last = p;
  return d;
}

template <typename T>
bool read_real(const char*& next, const char* end, T& value) {
  const char* p = next;
  bool negative = take_sign(p, end);
  const Decimal d = scan_real(p, end);
  T parsed;
  const char* last = d.last;
  if (last == nullptr) {
    if (!d.long_run || !precision::read_token(p, end, last, parsed) || precision::is_infinite(parsed)) return false;
  } else if (!d.small || !precision::read_short(d.digits, d.exponent, parsed)) {
    if (!d.small || !precision::read_product(d.digits, d.exponent, parsed)) {
      parsed = precision::read_decimal(p, last, T());  // the whole token, where neither quick route serves
    }
    if (precision::is_infinite(parsed)) return false;
  }
  value = negative ? -parsed : parsed;
  next = last;
  return true;
}

}  // namespace

bool read_in_place(const char*& next, const char* end, int& value) {
  const char* p = next;
  bool negative = take_sign(p, end);
  const char* digits = p;
  std::int32_t whole = 0;
  for (; p < end && is_digit(*p); ++p) {
    if (p - digits == 9) return false;
    whole = whole * 10 + (*p - '0');
  }
  if (p == digits || p == end) return false;
  value = negative ? -whole : whole;
  next = p;
  return true;
}

bool read_in_place(const char*& next, const char* end, float& value) { return read_real(next, end, value); }

bool read_in_place(const char*& next, const char* end, double& value) { return read_real(next, end, value); }

bool read_in_place(const char*& next, const char* end, extended& value) { return read_real(next, end, value); }

}  // namespace console
