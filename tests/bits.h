#ifndef SCICALC_TESTS_BITS_H
#define SCICALC_TESTS_BITS_H

#include <cstdint>
#include <cstring>

// The bit patterns of single and double values, for exact comparisons and
// for walking through neighbouring values.
inline std::uint32_t bits_of(float v) {
  std::uint32_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

inline std::uint64_t bits_of(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

inline float float_from_bits(std::uint32_t b) {
  float v;
  std::memcpy(&v, &b, sizeof v);
  return v;
}

inline double double_from_bits(std::uint64_t b) {
  double v;
  std::memcpy(&v, &b, sizeof v);
  return v;
}

#endif
