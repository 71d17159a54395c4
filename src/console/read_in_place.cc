#include "console/read_in_place.h"

#include <locale.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>

// Why these reads agree with formatted extraction in the classic locale (the
// stream's num_get, then strtod, strtof or strtold in the "C" locale):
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
//   constant that strtod reads whole, correctly rounded to nearest. from_chars
//   rounds the same decimal value correctly too, so it gives the same bits,
//   and negation is exact. Leading zeros, the case of e and a plus sign do not
//   change the value.
// - A value out of range (an infinity, which extraction turns into a failure,
//   or an underflow that from_chars reports) is left to the extraction.
// - Extended precision has no correctly rounded from_chars here, so it is read
//   by strtold itself in the "C" locale, as the extraction reads it.
namespace console {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Skips a sign, if there is one, and says whether it was a minus.
bool take_sign(const char*& p, const char* end) {
  if (p < end && (*p == '-' || *p == '+')) return *p++ == '-';
  return false;
}

// The end of a real number's unsigned text at p, or null when it has no
// digit before the exponent, an exponent without digits, or reaches `end`.
const char* scan_real(const char* p, const char* end) {
  bool digit = false;
  bool point = false;
  for (; p < end; ++p) {
    if (is_digit(*p)) {
      digit = true;
    } else if (*p == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digit) return nullptr;
  if (p < end && (*p == 'e' || *p == 'E')) {
    ++p;
    if (p < end && (*p == '+' || *p == '-')) ++p;
    const char* digits = p;
    while (p < end && is_digit(*p)) ++p;
    if (p == digits) return nullptr;
  }
  return p < end ? p : nullptr;
}

template <typename T>
bool read_with_from_chars(const char*& next, const char* end, T& value) {
  const char* p = next;
  bool negative = take_sign(p, end);
  const char* last = scan_real(p, end);
  if (last == nullptr) return false;
  T parsed;
  std::from_chars_result result = std::from_chars(p, last, parsed, std::chars_format::general);
  if (result.ec != std::errc() || result.ptr != last) return false;
  if (parsed - parsed != 0) return false;  // an infinity
  value = negative ? -parsed : parsed;
  next = last;
  return true;
}

// The "C" locale, made once, for strtold.
locale_t c_locale() {
  static locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return locale;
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

bool read_in_place(const char*& next, const char* end, float& value) { return read_with_from_chars(next, end, value); }

bool read_in_place(const char*& next, const char* end, double& value) { return read_with_from_chars(next, end, value); }

bool read_in_place(const char*& next, const char* end, long double& value) {
  const char* p = next;
  bool negative = take_sign(p, end);
  const char* last = scan_real(p, end);
  if (last == nullptr) return false;
  char text[128];
  std::size_t size = static_cast<std::size_t>(last - p);
  if (size >= sizeof text) return false;
  std::memcpy(text, p, size);
  text[size] = '\0';
  locale_t locale = c_locale();
  if (locale == static_cast<locale_t>(0)) return false;
  char* stop = nullptr;
  long double parsed = strtold_l(text, &stop, locale);
  if (stop != text + size || parsed - parsed != 0) return false;
  value = negative ? -parsed : parsed;
  next = last;
  return true;
}

}  // namespace console
