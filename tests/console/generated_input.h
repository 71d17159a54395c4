#ifndef SCICALC_TESTS_CONSOLE_GENERATED_INPUT_H
#define SCICALC_TESTS_CONSOLE_GENERATED_INPUT_H

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "program.h"

// The longest tokens of the suite, 10^7 digits (10^6 under an emulator);
// SCICALC_LONG_TOKEN_DIGITS sets it (make long-tokens reads 10^9 digits).
inline std::size_t longest_token() {
  const char* set = std::getenv("SCICALC_LONG_TOKEN_DIGITS");
  if (set != nullptr && *set != '\0') return std::strtoull(set, nullptr, 10);
  return SCICALC_RUNNER[0] != '\0' ? 1'000'000 : 10'000'000;
}

// Input made piece by piece as it is read, never held whole: texts, and runs
// of one character.
class GeneratedInput {
 public:
  GeneratedInput& text(std::string s) {
    pieces_.push_back({std::move(s), 0});
    return *this;
  }
  GeneratedInput& run(char c, std::size_t count) {
    pieces_.push_back({std::string(1, c), count});
    return *this;
  }
  // Copies up to `room` bytes of what comes next into `to`; 0 at the end.
  std::size_t next(char* to, std::size_t room) {
    std::size_t done = 0;
    while (done < room && piece_ < pieces_.size()) {
      const Piece& p = pieces_[piece_];
      const std::size_t size = p.count != 0 ? p.count : p.text.size();
      const std::size_t n = std::min(room - done, size - at_);
      if (p.count != 0) {
        std::memset(to + done, p.text[0], n);
      } else {
        std::memcpy(to + done, p.text.data() + at_, n);
      }
      done += n;
      at_ += n;
      if (at_ == size) {
        ++piece_;
        at_ = 0;
      }
    }
    return done;
  }
  std::string whole() {
    std::string all;
    char buffer[1 << 16];
    for (std::size_t n; (n = next(buffer, sizeof buffer)) != 0;) all.append(buffer, n);
    return all;
  }

 private:
  struct Piece {
    std::string text;
    std::size_t count;  // a run of text[0], or 0 for the text itself
  };
  std::vector<Piece> pieces_;
  std::size_t piece_ = 0;
  std::size_t at_ = 0;
};

#endif
