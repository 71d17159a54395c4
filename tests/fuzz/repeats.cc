/*
 * Goes through the bytes once from left to right, so text that a repeat has written out is not
 * searched for marks again, and repeats do not nest.
 */
#include "repeats.h"

namespace fuzz {

std::string expand_repeats(std::string_view bytes, std::size_t most) {
  std::string typed;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t mark = bytes.find(kRepeat, at);
    typed.append(bytes.substr(at, mark == std::string_view::npos ? std::string_view::npos : mark - at));
    if (mark == std::string_view::npos) break;
    // The count: digits up to the second mark.
    std::size_t p = mark + 1;
    unsigned long count = 0;
    // Six digits at most keep the count to 999999; a seventh stands where the second mark must be,
    // so the first mark is plain text.
    while (p < bytes.size() && p - mark <= 6 && bytes[p] >= '0' && bytes[p] <= '9') {
      count = count * 10 + static_cast<unsigned long>(bytes[p++] - '0');
    }
    if (p == mark + 1 || p >= bytes.size() || bytes[p] != kRepeat) {
      typed += kRepeat;  // not a repeat: the mark is typed
      at = mark + 1;
      continue;
    }
    const std::size_t start = p + 1;
    const std::size_t close = bytes.find(kRepeat, start);
    const std::string_view block =
        bytes.substr(start, close == std::string_view::npos ? std::string_view::npos : close - start);
    // Only whole blocks are added: with `most` 10, a 4-byte block stops at 8.
    for (unsigned long i = 0; i < count && !block.empty() && typed.size() + block.size() <= most; ++i) {
      typed.append(block);
    }
    at = close == std::string_view::npos ? bytes.size() : close + 1;
  }
  if (typed.size() > most) typed.resize(most);
  return typed;
}

}  // namespace fuzz
