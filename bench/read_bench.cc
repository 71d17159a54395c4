// Reading numbers: short tokens on the quick route, long and hard ones on the
// exact route, through the read in place as the console calls it; beside
// them the conversions the reads in place used before (the runtime's
// from_chars for float and double, strtold for extended), for the record of
// what the program's own reader costs against them. Those are never linked
// into the program itself.
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>

#include <benchmark/benchmark.h>

#include "console/read_in_place.h"
#include "precision/decimal_reader.h"

namespace {

template <typename T>
void BM_in_place(benchmark::State& state, const char* token) {
  const std::string line = std::string(token) + "\n";
  T value{};
  const char* const end = line.data() + line.size();
  for (auto _ : state) {
    const char* next = line.data();
    bool read = console::read_in_place(next, end, value);
    benchmark::DoNotOptimize(read);
    benchmark::DoNotOptimize(next);
    benchmark::DoNotOptimize(value);
    benchmark::ClobberMemory();
  }
}

template <typename T>
void BM_from_chars(benchmark::State& state, const char* token) {
  const char* last = token + std::strlen(token);
  T value{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(token);
    std::from_chars(token, last, value);
    benchmark::DoNotOptimize(value);
  }
}

#if !defined(SCICALC_PORTABLE_EXTENDED) || !SCICALC_PORTABLE_EXTENDED
void BM_read_extended_by_strtold(benchmark::State& state, const char* token) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(token);
    long double value = std::strtold(token, nullptr);
    benchmark::DoNotOptimize(value);
  }
}
#endif

void BM_read_float(benchmark::State& state, const char* token) { BM_in_place<float>(state, token); }
void BM_read_double(benchmark::State& state, const char* token) { BM_in_place<double>(state, token); }
void BM_read_extended(benchmark::State& state, const char* token) { BM_in_place<extended>(state, token); }
void BM_read_float_by_from_chars(benchmark::State& state, const char* token) { BM_from_chars<float>(state, token); }
void BM_read_double_by_from_chars(benchmark::State& state, const char* token) { BM_from_chars<double>(state, token); }

// Short: what the workloads type. Long: more digits than the quick route
// takes. Hard: just below a halfway point, or an all-ones significand.
#define SCICALC_READS(name, token)                          \
  BENCHMARK_CAPTURE(BM_read_float, name, token);                 \
  BENCHMARK_CAPTURE(BM_read_float_by_from_chars, name, token);   \
  BENCHMARK_CAPTURE(BM_read_double, name, token);                \
  BENCHMARK_CAPTURE(BM_read_double_by_from_chars, name, token);  \
  BENCHMARK_CAPTURE(BM_read_extended, name, token);

SCICALC_READS(short_123_456, "123.456")
SCICALC_READS(short_minus_0_25, "-0.25")
SCICALC_READS(short_6_02e23, "6.02e23")
SCICALC_READS(long_0_1_in_55_digits, "0.1000000000000000055511151231257827021181583404541015625")
SCICALC_READS(hard_0_4999_in_32_digits, "0.49999999999999999998644747284393")
SCICALC_READS(hard_1_9999_in_32_digits, "1.9999999999999999999457898913757")

#if !defined(SCICALC_PORTABLE_EXTENDED) || !SCICALC_PORTABLE_EXTENDED
BENCHMARK_CAPTURE(BM_read_extended_by_strtold, short_123_456, "123.456");
BENCHMARK_CAPTURE(BM_read_extended_by_strtold, long_0_1_in_55_digits, "0.1000000000000000055511151231257827021181583404541015625");
BENCHMARK_CAPTURE(BM_read_extended_by_strtold, hard_0_4999_in_32_digits, "0.49999999999999999998644747284393");
BENCHMARK_CAPTURE(BM_read_extended_by_strtold, hard_1_9999_in_32_digits, "1.9999999999999999999457898913757");
#endif

}  // namespace
