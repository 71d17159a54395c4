#ifndef SCICALC_TESTS_RANDOM_H
#define SCICALC_TESTS_RANDOM_H

#include <cstdint>

// A small xorshift generator for the tests' random cases: the same sequence
// from the same seed on every platform. The seed must not be 0.
struct Random {
  std::uint64_t state;
  std::uint64_t next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  }
};

#endif
