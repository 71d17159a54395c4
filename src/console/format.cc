#include "console/format.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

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

std::string format_extended(long double value, ExponentDigits digits) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.6Lg", value);
  return finish(buffer, digits);
}

}  // namespace console
