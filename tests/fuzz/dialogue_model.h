#ifndef SCICALC_TESTS_FUZZ_DIALOGUE_MODEL_H
#define SCICALC_TESTS_FUZZ_DIALOGUE_MODEL_H

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "expected_output.h"

// A model of the calculator's dialogues, written from what they are meant to
// print rather than from the program: the shell exactly (banner, menu, wrong
// choices, clearing, farewell, end of input), every prompt and sub-menu
// exactly, every refusal where the input holds a refused number, and results
// by their form only.
namespace fuzz {

// The bounds within which a run must stay.
struct Limits {
  std::size_t most_output;        // inputs whose output could be longer are skipped
  std::int64_t pass_ns;           // the time any one menu pass may take
  std::int64_t byte_ns;           // and what each byte it may write adds to it
  std::int64_t read_byte_ns;      // and each byte of input it may read
  std::int64_t power_step_ns;     // and each step of a whole power
  std::int64_t most_power_steps;  // inputs asking for more steps than this are skipped
};

// The expected output of the run whose whole input is `input`; `terminal`
// when the screen is cleared.
Expected expect_run(std::string_view input, bool terminal, const Limits& limits);

}  // namespace fuzz

#endif
