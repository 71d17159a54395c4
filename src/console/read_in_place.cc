#include "console/read_in_place.h"

#include <cstdint>

#include "precision/decimal_reader.h"
#include "precision/eight_digits.h"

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
//   operation, then the product); the others are read whole.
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
  std::uint64_t digits = 0;
  int exponent = 0;
};

// The value of the digit c, or 10 or more for any other character.
unsigned digit_value(char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0'; }

// A run of digits appended to `digits`: one at a time for the first eight,
// then eight at a time while eight are digits (beyond 19 digits the value
// wraps around, and is not used).
inline __attribute__((always_inline)) void take_digits(const char*& p, const char* end, std::uint64_t& digits) {
  const char* q = p;
  std::uint64_t value = digits;
  unsigned v;
  for (; q < end && q - p < 8 && (v = digit_value(*q)) < 10; ++q) value = value * 10 + v;
  if (q - p == 8) {
    for (; end - q >= 8; q += 8) {
      const std::uint64_t w = precision::eight_at(q);
      if (!precision::all_digits(w)) break;
      value = value * 100000000 + precision::value_of_eight(w - precision::kEightZeros);
    }
    for (; q < end && (v = digit_value(*q)) < 10; ++q) value = value * 10 + v;
  }
  p = q;
  digits = value;
}

Decimal scan_real(const char* p, const char* end) {
  Decimal d;
  const char* first = p;
  take_digits(p, end, d.digits);
  std::ptrdiff_t count = p - first;
  if (p < end && *p == '.') {
    const char* fraction = ++p;
    take_digits(p, end, d.digits);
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

bool is_infinite(double value) { return value - value != 0; }
#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED
bool is_infinite(const extended& value) { return value.is_infinite(); }
#else
bool is_infinite(long double value) { return value - value != 0; }
#endif

template <typename T>
bool read_real(const char*& next, const char* end, T& value) {
  const char* p = next;
  bool negative = take_sign(p, end);
  const Decimal d = scan_real(p, end);
  if (d.last == nullptr) return false;
  T parsed;
  if (d.small && precision::read_short(d.digits, d.exponent, parsed)) {
    // one rounded operation, never beyond the range
  } else {
    if (!d.small || !precision::read_product(d.digits, d.exponent, parsed)) {
      parsed = precision::read_decimal(p, d.last, T());  // the whole token, where neither quick route serves
    }
    if (is_infinite(parsed)) return false;
  }
  value = negative ? -parsed : parsed;
  next = d.last;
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
