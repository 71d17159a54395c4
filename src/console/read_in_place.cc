#include "console/read_in_place.h"

#include <charconv>
#include <clocale>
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
// - Most tokens are read quicker still (read_exactly): a whole number and a
//   power of ten that are both exact make one correctly rounded operation.
// - A value out of range (an infinity, which extraction turns into a failure,
//   or an underflow that from_chars reports) is left to the extraction.
// - Extended precision has no correctly rounded from_chars here, so where
//   read_exactly does not serve it is read by strtold itself in the "C"
//   locale, as the extraction reads it; the portable extended type reads it
//   by its own from_decimal, correctly rounded as strtold is. Where the C++
//   library has no from_chars for float and double either, they are read by
//   the portable type's from_decimal_to_odd and narrowed: rounded to odd in
//   64 bits first, the value rounds to 24 or 53 bits as the decimal does.
namespace console {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// True when the digits before any exponent in [p, last) are all 0.
[[maybe_unused]] bool all_zeros(const char* p, const char* last) {
  for (; p < last && *p != 'e' && *p != 'E'; ++p) {
    if (*p >= '1' && *p <= '9') return false;
  }
  return true;
}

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

Decimal scan_real(const char* p, const char* end) {
  Decimal d;
  const char* first = p;
  for (unsigned v; p < end && (v = digit_value(*p)) < 10; ++p) d.digits = d.digits * 10 + v;
  std::ptrdiff_t count = p - first;
  if (p < end && *p == '.') {
    const char* fraction = ++p;
    for (unsigned v; p < end && (v = digit_value(*p)) < 10; ++p) d.digits = d.digits * 10 + v;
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

// Exactly representable powers of ten, 10^0 to 10^27, in each type: in
// float to 10^10, in double to 10^22, in extended to 10^27.
template <typename T>
constexpr int kExactTens = sizeof(T) == sizeof(float) ? 10 : sizeof(T) == sizeof(double) ? 22 : 27;

template <typename T>
constexpr T power_of_ten(int k) {
  T p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}

template <typename T>
struct Tens {
  T value[28];
  constexpr Tens() : value() {
    for (int k = 0; k < 28; ++k) value[k] = power_of_ten<T>(k);
  }
};

// The decimal digits x 10^exponent read by one rounding, as in Clinger's fast
// path: a whole number and a power of ten both exact in T make their product
// or quotient, rounded once to T, the correctly rounded value of the decimal,
// the same bits that strtod, strtof or strtold give. False where either is
// not exact.
template <typename T>
bool read_exactly(const Decimal& d, T& value) {
  static constexpr Tens<T> tens;
  constexpr std::uint64_t kExactWhole = sizeof(T) == sizeof(float)    ? std::uint64_t{1} << 24
                                        : sizeof(T) == sizeof(double) ? std::uint64_t{1} << 53
                                                                      : UINT64_MAX;
  if (!d.small || d.digits > kExactWhole) return false;
  const int k = d.exponent < 0 ? -d.exponent : d.exponent;
  if (k > kExactTens<T> && d.digits != 0) return false;
  const T whole = static_cast<T>(d.digits);
  if (d.digits == 0) {
    value = whole;
  } else {
    value = d.exponent < 0 ? whole / tens.value[k] : whole * tens.value[k];
  }
  return true;
}

template <typename T>
bool read_with_from_chars(const char*& next, const char* end, T& value) {
  const char* p = next;
  bool negative = take_sign(p, end);
  const Decimal d = scan_real(p, end);
  if (d.last == nullptr) return false;
  T parsed;
  if (!read_exactly(d, parsed)) {
#if defined(__cpp_lib_to_chars)
    std::from_chars_result result = std::from_chars(p, d.last, parsed, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != d.last) return false;
#else
    // A C++ library without from_chars for floating point (WebAssembly's):
    // the decimal rounded to odd, then to T, is the decimal rounded once.
    parsed = static_cast<T>(extended::from_decimal_to_odd(p, d.last));
    if (parsed == 0 && !all_zeros(p, d.last)) return false;  // an underflow
#endif
    if (parsed - parsed != 0) return false;  // an infinity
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

bool read_in_place(const char*& next, const char* end, float& value) { return read_with_from_chars(next, end, value); }

bool read_in_place(const char*& next, const char* end, double& value) { return read_with_from_chars(next, end, value); }

#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED

// The portable type reads the token itself, as exactly as strtold does.
bool read_in_place(const char*& next, const char* end, extended& value) {
  const char* p = next;
  bool negative = take_sign(p, end);
  const Decimal d = scan_real(p, end);
  if (d.last == nullptr) return false;
  extended parsed;
  if (!read_exactly(d, parsed)) {
    parsed = extended::from_decimal(p, d.last);
    if (parsed.is_infinite()) return false;
  }
  value = negative ? -parsed : parsed;
  next = d.last;
  return true;
}

#else

namespace {

// True while the C library's locale writes the decimal point as "." (always,
// since nothing sets another; checked, so that a stray setlocale sends the
// number to the extraction rather than to a different reading).
bool c_library_takes_point() {
  const lconv* conventions = std::localeconv();
  return conventions != nullptr && std::strcmp(conventions->decimal_point, ".") == 0;
}

}  // namespace

bool read_in_place(const char*& next, const char* end, extended& value) {
  const char* p = next;
  bool negative = take_sign(p, end);
  const Decimal d = scan_real(p, end);
  if (d.last == nullptr) return false;
  long double parsed;
  if (!read_exactly(d, parsed)) {
    char text[128];
    std::size_t size = static_cast<std::size_t>(d.last - p);
    if (size >= sizeof text) return false;
    std::memcpy(text, p, size);
    text[size] = '\0';
    if (!c_library_takes_point()) return false;
    char* stop = nullptr;
    parsed = std::strtold(text, &stop);
    if (stop != text + size || parsed - parsed != 0) return false;
  }
  value = negative ? -parsed : parsed;
  next = d.last;
  return true;
}

#endif

}  // namespace console
