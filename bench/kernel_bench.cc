// The kernel routines on typical arguments and on their worst cases within
// the normal ranges.
#include <benchmark/benchmark.h>

#include "kernel/numeric.h"

namespace {

// Times routine(x), keeping both the argument and the result opaque.
template <typename T>
void BM_routine(benchmark::State& state, T (*routine)(T), T x) {
  // Value-initialised, so the type parameter works for float, double and extended alike.
  T result{};
  for (auto _ : state) {
    // Makes the compiler assume x may have changed, so the call cannot be worked out once and
    // moved out of the loop.
    benchmark::DoNotOptimize(x);
    result = routine(x);
    // Counts as a use of the result; without it the call could be dropped as dead code.
    benchmark::DoNotOptimize(result);
  }
}

// The fixed parameter types settle T before BM_routine is called and give each precision its own
// name in the report.
void BM_double(benchmark::State& state, double (*routine)(double), double x) { BM_routine(state, routine, x); }
void BM_single(benchmark::State& state, float (*routine)(float), float x) { BM_routine(state, routine, x); }
void BM_extended(benchmark::State& state, extended (*routine)(extended), extended x) {
  BM_routine(state, routine, x);
}

// The second argument is only turned into text, so sq_root/2 is a label and not a division: the
// report shows BM_double/sq_root/2.
BENCHMARK_CAPTURE(BM_double, sq_root/2, sq_root, 2.0);
BENCHMARK_CAPTURE(BM_double, sq_root/123456789, sq_root, 123456789.0);
// Just under 46340 squared, which is 2147395600, so the root falls just short of a whole number.
BENCHMARK_CAPTURE(BM_double, sq_root/2147395599.99, sq_root, 2147395599.99);
BENCHMARK_CAPTURE(BM_double, sq_root/1e300, sq_root, 1e300);
BENCHMARK_CAPTURE(BM_single, sinefunction/30, sinefunction, 30.0f);
BENCHMARK_CAPTURE(BM_single, sinefunction/1e6, sinefunction, 1e6f);
BENCHMARK_CAPTURE(BM_single, sinefunction/1e9, sinefunction, 1e9f);
BENCHMARK_CAPTURE(BM_extended, inverse_sin/0.5, inverse_sin, 0.5L);
BENCHMARK_CAPTURE(BM_extended, inverse_sin/1, inverse_sin, 1.0L);
BENCHMARK_CAPTURE(BM_double, logarithm/2, logarithm, 2.0);
BENCHMARK_CAPTURE(BM_double, logarithm/1000, logarithm, 1000.0);
BENCHMARK_CAPTURE(BM_double, exponential/1, exponential, 1.0);
BENCHMARK_CAPTURE(BM_double, exponential/10, exponential, 10.0);
BENCHMARK_CAPTURE(BM_double, factorial/20, factorial, 20.0);
// 170! is the largest factorial a double can hold; 171! overflows.
BENCHMARK_CAPTURE(BM_double, factorial/170, factorial, 170.0);

// Two arguments do not fit BM_routine, so its loop is repeated here with both of them kept opaque.
void BM_higher_power(benchmark::State& state, double base, double exponent) {
  double result = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(base);
    benchmark::DoNotOptimize(exponent);
    result = higher_power(base, exponent);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK_CAPTURE(BM_higher_power, 2^10, 2.0, 10.0);
BENCHMARK_CAPTURE(BM_higher_power, 10^308, 10.0, 308.0);

}  // namespace
