#ifndef SCICALC_TESTS_FUZZ_EXPECTED_OUTPUT_H
#define SCICALC_TESTS_FUZZ_EXPECTED_OUTPUT_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What one run of the calculator must write, as the dialogue model foretells
// it from the input alone: exact texts, and numbers matched by their form.
namespace fuzz {

// One stretch of the expected output.
struct Piece {
  enum class Kind {
    text,      // exactly these bytes
    optional,  // these bytes, or nothing
    real,      // a number in the six-digit format: 0.5, -1.2e+006, inf, nan
    whole,     // a whole number with all its digits
  };
  Kind kind;
  std::string text;
};

// One menu pass: where its pieces begin, what was chosen, how long it may take.
struct Pass {
  std::size_t first_piece;
  std::string choice;  // the item as the menu read it, for reports
  std::int64_t allowance_ns;
};

// The whole expected run.
struct Expected {
  std::vector<Piece> pieces;
  std::vector<Pass> passes;
  std::size_t most_bytes = 0;  // the longest output the pieces can match
  std::string skipped;         // why the input is not run at all, when it is not
};

// The first place where the output leaves the expectation.
struct Mismatch {
  bool found = false;
  std::size_t piece = 0;  // the piece that failed to match
  std::size_t at = 0;     // its offset in the output
  std::string why;
};

// Matches the whole output; exponents must have at least `exponent_digits` digits.
Mismatch match(const Expected& expected, std::string_view output, int exponent_digits);

// A report of a mismatch: the pass, what was expected and what came instead.
std::string describe(const Expected& expected, const Mismatch& mismatch, std::string_view output);

// The index of the pass that holds piece `piece`.
std::size_t pass_of(const Expected& expected, std::size_t piece);

// Bytes shown as a C string literal, cut to `most` bytes.
std::string quoted(std::string_view bytes, std::size_t most = 160);

}  // namespace fuzz

#endif
