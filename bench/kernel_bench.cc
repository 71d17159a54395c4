// The kernel routines on typical arguments and on their worst cases within
// the normal ranges.
#include <benchmark/benchmark.h>

#include <sstream>

#include "console/console.h"
#include "kernel/numeric.h"

namespace {

void BM_sq_root(benchmark::State& state, double x) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(sq_root(x));
  }
}
BENCHMARK_CAPTURE(BM_sq_root, two, 2.0);
BENCHMARK_CAPTURE(BM_sq_root, 123456789, 123456789.0);
BENCHMARK_CAPTURE(BM_sq_root, near_2147395600, 2147395599.99);
BENCHMARK_CAPTURE(BM_sq_root, 1e300, 1e300);

void BM_sinefunction(benchmark::State& state, float x) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(sinefunction(x));
  }
}
BENCHMARK_CAPTURE(BM_sinefunction, 30, 30.0f);
BENCHMARK_CAPTURE(BM_sinefunction, 1e6, 1e6f);
BENCHMARK_CAPTURE(BM_sinefunction, 1e9, 1e9f);

void BM_inverse_sin(benchmark::State& state, long double x) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(inverse_sin(x));
  }
}
BENCHMARK_CAPTURE(BM_inverse_sin, 0.5, 0.5L);
BENCHMARK_CAPTURE(BM_inverse_sin, 1, 1.0L);

void BM_logarithm(benchmark::State& state, double x) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(logarithm(x));
  }
}
BENCHMARK_CAPTURE(BM_logarithm, 2, 2.0);
BENCHMARK_CAPTURE(BM_logarithm, 1000, 1000.0);

void BM_exponential(benchmark::State& state, double x) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(exponential(x));
  }
}
BENCHMARK_CAPTURE(BM_exponential, 1, 1.0);
BENCHMARK_CAPTURE(BM_exponential, 10, 10.0);

void BM_factorial(benchmark::State& state, double n) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(factorial(n));
  }
}
BENCHMARK_CAPTURE(BM_factorial, 170, 170.0);

void BM_higher_power(benchmark::State& state, double base, double exponent) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(base);
    benchmark::DoNotOptimize(higher_power(base, exponent));
  }
}
BENCHMARK_CAPTURE(BM_higher_power, 10_308, 10.0, 308.0);
BENCHMARK_CAPTURE(BM_higher_power, 3_minus20, 3.0, -20.0);

}  // namespace
