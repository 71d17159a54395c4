/*
 * Keeps one cursor over the input, which each read moves past a number or leaves at the character
 * that stopped the read. Reads scan ahead with a position of their own and store it only once the
 * outcome is known. After a refusal the offending character is still next, until drop_line() moves
 * beyond it.
 */
#include "typed_input.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace fuzz {

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool TypedInput::skip_blanks() {
  while (at_ < bytes_.size() && blank(bytes_[at_])) ++at_;
  return at_ < bytes_.size();
}

TypedInput::Got TypedInput::failed(std::size_t stopped) {
  // Too large a number counts here too: 99999999999 as the last bytes is the end, but before a
  // line end it is refused.
  at_ = stopped;
  return stopped == bytes_.size() ? Got::end : Got::refused;
}

TypedInput::Got TypedInput::whole(long long& value) {
  value = 0;
  if (!skip_blanks()) return Got::end;
  std::size_t p = at_;
  bool minus = false;
  if (bytes_[p] == '+' || bytes_[p] == '-') minus = bytes_[p++] == '-';
  std::size_t first = p;
  long long magnitude = 0;
  for (; p < bytes_.size() && digit(bytes_[p]); ++p) {
    // Past 2^32 the digits are still taken but no longer added, so the magnitude stays at or below
    // 42949672969 and cannot overflow.
    if (magnitude <= (1LL << 32)) magnitude = magnitude * 10 + (bytes_[p] - '0');
  }
  long long v = minus ? -magnitude : magnitude;
  if (p == first || v < -2147483648LL || v > 2147483647LL) return failed(p);
  at_ = p;
  value = v;
  return Got::number;
}

TypedInput::Got TypedInput::real(Width width, long double& value) {
  value = 0;
  if (!skip_blanks()) return Got::end;
  // The characters the extraction gathers before it converts them.
  std::string token;
  std::size_t p = at_;
  const std::size_t n = bytes_.size();
  if (bytes_[p] == '+' || bytes_[p] == '-') token += bytes_[p++];
  bool mantissa = false;
  bool point = false;
  bool exponent = false;
  while (p < n) {
    char c = bytes_[p];
    if (digit(c)) {
      token += c;
      mantissa = true;
    } else if (c == '.' && !point && !exponent) {
      token += c;
      point = true;
    } else if ((c == 'e' || c == 'E') && !exponent && mantissa) {
      token += 'e';
      exponent = true;
      if (++p == n) break;
      // Without a sign, this character goes round the loop again: in "1ex" the x stops the scan,
      // and the token "1e" fails to convert.
      if (bytes_[p] != '+' && bytes_[p] != '-') continue;
      token += bytes_[p];
    } else {
      break;
    }
    ++p;
  }
  // The whole gathered text must convert, to a finite value of the width.
  const char* start = token.c_str();
  char* end = nullptr;
  long double v = 0;
  switch (width) {
    case Width::single_precision:
      v = std::strtof(start, &end);
      break;
    case Width::double_precision:
      v = std::strtod(start, &end);
      break;
    case Width::extended_precision:
      v = std::strtold(start, &end);
      break;
  }
  // An empty token needs its own test, as its `end` is at the terminator too. A value too large
  // for the width fails: 1e39 does in single precision, not in double.
  if (token.empty() || *end != '\0' || std::isinf(v)) return failed(p);
  at_ = p;
  value = v;
  return Got::number;
}

void TypedInput::drop_line() {
  std::size_t line_end = bytes_.find('\n', at_);
  at_ = line_end == std::string_view::npos ? bytes_.size() : line_end + 1;
}

}  // namespace fuzz
