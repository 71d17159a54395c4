#include "console/extended_input.h"

#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED

#include <iterator>
#include <string>

namespace {

using Iterator = std::istreambuf_iterator<char>;

// Gathers the characters of a number as the standard library's num_get does
// for floating point in the classic locale: a sign, the leading zeros kept as
// one, digits with at most one point, and "e" or "E" after a digit with an
// optional sign. Stops at the first character that cannot continue it, which
// is left unread.
Iterator gather(Iterator at, Iterator end, std::string& text) {
  bool ended = at == end;
  char c = 0;
  if (!ended) {
    c = *at;
    if (c == '+' || c == '-') {
      text += c;
      if (++at != end) {
        c = *at;
      } else {
        ended = true;
      }
    }
  }
  bool found_mantissa = false;
  while (!ended && c == '0') {
    if (!found_mantissa) {
      text += '0';
      found_mantissa = true;
    }
    if (++at != end) {
      c = *at;
    } else {
      ended = true;
    }
  }
  bool found_point = false;
  bool found_exponent = false;
  while (!ended) {
    if (c >= '0' && c <= '9') {
      text += c;
      found_mantissa = true;
    } else if (c == '.' && !found_point && !found_exponent) {
      text += '.';
      found_point = true;
    } else if ((c == 'e' || c == 'E') && !found_exponent && found_mantissa) {
      text += 'e';
      found_exponent = true;
      if (++at != end) {
        c = *at;
        if (c == '+' || c == '-') {
          text += c;
        } else {
          continue;
        }
      } else {
        break;
      }
    } else {
      break;
    }
    if (++at != end) {
      c = *at;
    } else {
      ended = true;
    }
  }
  return at;
}

// Whether the C library's strtold would take the whole of `text`: a digit
// before any exponent, and a digit after the exponent's sign.
bool whole_number(const std::string& text) {
  std::string::size_type e = text.find('e');
  std::string::size_type digit = text.find_first_of("0123456789");
  if (digit == std::string::npos || digit > e) return false;
  return e == std::string::npos || text.find_first_of("0123456789", e) != std::string::npos;
}

}  // namespace

std::istream& operator>>(std::istream& in, extended& value) {
  std::istream::sentry sentry(in, false);
  if (sentry) {
    std::ios_base::iostate state = std::ios_base::goodbit;
    try {
      std::string text;
      Iterator end;
      Iterator at = gather(Iterator(in), end, text);
      if (!whole_number(text)) {
        value = 0;
        state = std::ios_base::failbit;
      } else {
        value = extended::from_decimal(text.c_str());
        if (value.is_infinite()) {
          value = value.is_negative() ? -extended::largest() : extended::largest();
          state = std::ios_base::failbit;
        }
      }
      if (at == end) state |= std::ios_base::eofbit;
    } catch (...) {
      in.setstate(std::ios_base::badbit);
    }
    if (state != std::ios_base::goodbit) in.setstate(state);
  }
  return in;
}

#endif
