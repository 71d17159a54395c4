#ifndef SCICALC_TESTS_CONSOLE_RANDOM_TOKEN_H
#define SCICALC_TESTS_CONSOLE_RANDOM_TOKEN_H

#include <cstddef>
#include <cstdint>
#include <string>

// Tokens built at random from the characters that can make up a number,
// and a few that cannot, each followed by one more character.
inline std::string random_token(std::uint64_t& state) {
  static const char kChars[] = "0123456789012345678901234567890123456789..eE+-+- x\n";
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  std::size_t length = 1 + next() % 14;
  if (next() % 16 == 0) length += 30;  // long mantissas now and then
  std::string token;
  for (std::size_t i = 0; i <= length; ++i) token += kChars[next() % (sizeof kChars - 1)];
  return token;
}

#endif
