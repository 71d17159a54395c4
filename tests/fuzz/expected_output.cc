/*
 * Checks a run's output against a list of expected pieces in one left-to-right walk, and turns the
 * first disagreement into a readable report. match keeps a single offset into the output: each
 * piece either consumes some bytes or stops the walk with a reason, so nothing after the first
 * failure is examined. Numbers are checked for form, not value, by scanners that return a length,
 * or 0 and a reason. describe takes the Mismatch that match filled in, together with the same
 * expectation and output, and uses pass_of to name the menu pass.
 */
#include "expected_output.h"

#include <algorithm>
#include <cstdio>

namespace fuzz {

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// The length of the run of digits at `at`.
std::size_t digits_at(std::string_view s, std::size_t at) {
  std::size_t n = 0;
  while (at + n < s.size() && digit(s[at + n])) ++n;
  return n;
}

// Needs at <= s.size(), since the unsigned subtraction would wrap otherwise. Callers keep to this
// by advancing only over bytes they have already matched.
bool starts_with(std::string_view s, std::size_t at, std::string_view prefix) {
  return s.size() - at >= prefix.size() && s.compare(at, prefix.size(), prefix) == 0;
}

// A number as the six-digit format writes it: %g with precision 6, no
// trailing zeros, exponents of at least `exponent_digits` digits. Returns its
// length, or 0 with `why` set.
std::size_t real_at(std::string_view s, std::size_t at, int exponent_digits, std::string& why) {
  // Digits are taken greedily and a point or an e right after them counts as part of the number,
  // so "5." followed by a newline is refused rather than read as 5 and a full stop.
  std::size_t p = at;
  bool minus = p < s.size() && s[p] == '-';
  if (minus) ++p;
  if (starts_with(s, p, "inf")) return p + 3 - at;
  if (starts_with(s, p, "nan")) {
    if (minus) why = "a signed nan";
    return minus ? 0 : p + 3 - at;
  }
  std::size_t whole = digits_at(s, p);
  if (whole == 0) {
    why = "no number";
    return 0;
  }
  std::string_view whole_digits = s.substr(p, whole);
  p += whole;
  std::string_view fraction;
  if (p < s.size() && s[p] == '.') {
    std::size_t n = digits_at(s, p + 1);
    if (n == 0) {
      why = "a bare decimal point";
      return 0;
    }
    fraction = s.substr(p + 1, n);
    p += 1 + n;
    if (fraction.back() == '0') {
      why = "a trailing zero";
      return 0;
    }
  }
  if (whole > 1 && whole_digits[0] == '0') {
    why = "a leading zero";
    return 0;
  }
  if (p < s.size() && s[p] == 'e') {
    if (p + 1 >= s.size() || (s[p + 1] != '+' && s[p + 1] != '-')) {
      why = "an exponent without its sign";
      return 0;
    }
    std::size_t n = digits_at(s, p + 2);
    std::string_view e = s.substr(p + 2, n);
    // Extra digits are allowed only when the value needs them: with a width of 2, e+06 and e+100
    // pass but e+006 does not; with a width of 3, e+006 passes and e+06 does not.
    if (n < static_cast<std::size_t>(exponent_digits) ||
        (n > static_cast<std::size_t>(exponent_digits) && e[0] == '0')) {
      why = "an exponent of the wrong width";
      return 0;
    }
    long value = std::strtol(std::string(e).c_str(), nullptr, 10);
    if (s[p + 1] == '-') value = -value;
    // %g turns to exponents only below -4 or from 6 up, with one nonzero digit before the point
    // and at most five after it. So 1.2e+06 passes, while 1.2e+05 and 12e+06 do not.
    if (whole != 1 || whole_digits[0] == '0' || (value >= -4 && value < 6) || fraction.size() > 5) {
      why = "a badly formed exponent form";
      return 0;
    }
    return p + 2 + n - at;
  }
  // Fixed notation: the decimal exponent lies from -4 to 5, six digits at most.
  std::size_t significant = whole + fraction.size();
  // Zeros that only place the point are not significant: 0.000123457 has three of them and six
  // significant digits, so it passes, while 0.00001 has four and should have used an exponent. A
  // plain 0 counts as one digit.
  if (whole_digits == "0") {
    std::size_t zeros = 0;
    while (zeros < fraction.size() && fraction[zeros] == '0') ++zeros;
    if (!fraction.empty() && zeros > 3) {
      why = "fixed notation below 1e-4";
      return 0;
    }
    significant = fraction.empty() ? 1 : fraction.size() - zeros;
  }
  if (whole > 6 || significant > 6) {
    why = "more than six significant digits";
    return 0;
  }
  return p - at;
}

std::size_t whole_at(std::string_view s, std::size_t at, std::string& why) {
  std::size_t p = at;
  bool minus = p < s.size() && s[p] == '-';
  if (minus) ++p;
  std::size_t n = digits_at(s, p);
  // Unlike real_at, which accepts "-0", this refuses a minus before any leading zero.
  if (n == 0 || (n > 1 && s[p] == '0') || (minus && s[p] == '0')) {
    why = "no whole number";
    return 0;
  }
  return p + n - at;
}

std::string show(const Piece& piece) {
  switch (piece.kind) {
    case Piece::Kind::text:
      return quoted(piece.text, 120);
    case Piece::Kind::optional:
      return "[" + quoted(piece.text, 120) + "]";
    case Piece::Kind::real:
      return "<real>";
    case Piece::Kind::whole:
      return "<whole>";
  }
  return "";
}

}  // namespace

// An optional piece is taken whenever its bytes are there, with no going back if a later piece
// then fails.
Mismatch match(const Expected& expected, std::string_view output, int exponent_digits) {
  Mismatch m;
  std::size_t at = 0;
  for (std::size_t i = 0; i < expected.pieces.size(); ++i) {
    const Piece& piece = expected.pieces[i];
    std::size_t length = 0;
    switch (piece.kind) {
      case Piece::Kind::text:
        if (!starts_with(output, at, piece.text)) m.why = "the text differs";
        length = piece.text.size();
        break;
      case Piece::Kind::optional:
        length = starts_with(output, at, piece.text) ? piece.text.size() : 0;
        break;
      case Piece::Kind::real:
        length = real_at(output, at, exponent_digits, m.why);
        break;
      case Piece::Kind::whole:
        length = whole_at(output, at, m.why);
        break;
    }
    // The reason doubles as the failure flag, so the scanners must leave it empty on success. A
    // failure returns before the offset moves, so m.at is where the failed piece began.
    if (!m.why.empty()) {
      m.found = true;
      m.piece = i;
      m.at = at;
      // Replaces the piece's own reason when nothing is left to read; a piece cut off partway
      // keeps its own.
      if (at == output.size()) m.why = "the output ends here";
      return m;
    }
    at += length;
  }
  if (at != output.size()) {
    m.found = true;
    m.piece = expected.pieces.size();
    m.at = at;
    m.why = "more output after the farewell";
  }
  return m;
}

// Relies on passes being in ascending order of first_piece. The index just past the last piece,
// which match reports for surplus output, falls in the last pass.
std::size_t pass_of(const Expected& expected, std::size_t piece) {
  std::size_t pass = 0;
  while (pass + 1 < expected.passes.size() && expected.passes[pass + 1].first_piece <= piece) ++pass;
  return pass;
}

std::string describe(const Expected& expected, const Mismatch& mismatch, std::string_view output) {
  std::string report = mismatch.why;
  if (!expected.passes.empty()) {
    std::size_t pass = pass_of(expected, mismatch.piece);
    report += "\n  in menu pass " + std::to_string(pass + 1) + " of " + std::to_string(expected.passes.size()) +
              " (choice " + expected.passes[pass].choice + ")";
  }
  report += "\n  expected:";
  // Shows at most six pieces, starting with the failed one.
  std::size_t last = std::min(expected.pieces.size(), mismatch.piece + 6);
  for (std::size_t i = mismatch.piece; i < last; ++i) report += " " + show(expected.pieces[i]);
  if (mismatch.piece == expected.pieces.size()) report += " <end of output>";
  std::size_t before = std::min<std::size_t>(mismatch.at, 80);
  report += "\n  after:    " + quoted(output.substr(mismatch.at - before, before));
  report += "\n  got:      " + quoted(output.substr(mismatch.at), 200);
  report += "\n  output: " + std::to_string(output.size()) + " bytes\n";
  return report;
}

std::string quoted(std::string_view bytes, std::size_t most) {
  std::string q = "\"";
  for (std::size_t i = 0; i < bytes.size() && i < most; ++i) {
    // Without the cast, bytes from 0x80 up could be negative where char is signed and would print
    // as longer hex values.
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c == '\n') {
      q += "\\n";
    } else if (c == '"' || c == '\\') {
      q += '\\';
      q += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7f) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      q += hex;
    } else {
      q += static_cast<char>(c);
    }
  }
  q += bytes.size() > most ? "\"..." : "\"";
  return q;
}

}  // namespace fuzz
