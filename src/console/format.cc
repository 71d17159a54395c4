#include "console/format.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace console {

ExponentDigits exponent_digits_from_environment() {
  const char* value = std::getenv("PRINTF_EXPONENT_DIGITS");
  if (value != nullptr && (value[0] == '0' || value[0] == '1' || value[0] == '2')) {
    return ExponentDigits::two;
  }
  return ExponentDigits::three;
}

namespace {

// The C library writes "nan" or "-nan" and exponents of at least two digits;
// bring its text to the calculator's own form.
std::string finish(const char* printed, ExponentDigits digits) {
  std::string text(printed);
  if (text == "-nan") return "nan";
  std::string::size_type e = text.find('e');
  if (e == std::string::npos || digits == ExponentDigits::two) return text;
  // text[e + 1] is the sign; pad the digits after it to three.
  std::string::size_type first = e + 2;
  std::string::size_type count = text.size() - first;
  if (count < 3) text.insert(first, 3 - count, '0');
  return text;
}

}  // namespace

std::string format_double(double value, ExponentDigits digits) {
  // The shortest exact route to what "%.6g" writes.
  char buffer[64];
  std::to_chars_result end = std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::general, 6);
  *end.ptr = '\0';
  return finish(buffer, digits);
}

#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED

namespace {

// What "%.6Lg" writes for an 80-bit long double on x86-64, NaN unsigned: six
// significant digits rounded to nearest even, fixed notation for decimal
// exponents from -4 to 5, trailing zeros and a bare point dropped, and
// exponents of at least two digits.
void print_general(char* out, extended value) {
  if (value.is_nan()) {
    std::strcpy(out, "nan");
    return;
  }
  if (value.is_negative()) *out++ = '-';
  if (value.is_infinite() || value.is_zero()) {
    std::strcpy(out, value.is_zero() ? "0" : "inf");
    return;
  }
  char digit[16];
  const long exponent = value.decimal_digits(digit, 6);
  int kept = 6;
  while (kept > 1 && digit[kept - 1] == '0') --kept;
  if (exponent >= -4 && exponent < 6) {
    if (exponent >= 0) {
      for (int i = 0; i <= exponent; ++i) *out++ = digit[i];
      if (kept > exponent + 1) *out++ = '.';
      for (int i = static_cast<int>(exponent) + 1; i < kept; ++i) *out++ = digit[i];
    } else {
      *out++ = '0';
      *out++ = '.';
      for (long i = 1; i < -exponent; ++i) *out++ = '0';
      for (int i = 0; i < kept; ++i) *out++ = digit[i];
    }
  } else {
    *out++ = digit[0];
    if (kept > 1) *out++ = '.';
    for (int i = 1; i < kept; ++i) *out++ = digit[i];
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    const long magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) *out++ = '0';
    out = std::to_chars(out, out + 8, magnitude).ptr;
  }
  *out = '\0';
}

}  // namespace

std::string format_extended(extended value, ExponentDigits digits) {
  char buffer[64];
  print_general(buffer, value);
  return finish(buffer, digits);
}

#else

std::string format_extended(extended value, ExponentDigits digits) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.6Lg", value);
  return finish(buffer, digits);
}

#endif

}  // namespace console
