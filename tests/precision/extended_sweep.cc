// The comparisons of tests/precision/extended_test.cc at a hundred times the
// count: SCICALC_SWEEP_CASES cases of each kind (10^8 unless it says
// otherwise), of which this run checks shard SCICALC_SWEEP_SHARD (from 0) of
// SCICALC_SWEEP_SHARDS, so that the shards can run side by side. `make
// portable` runs every shard of every kind.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "extended_cases.h"

namespace {

using cases::Kind;

std::uint64_t from_environment(const char* name, std::uint64_t otherwise) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::strtoull(value, nullptr, 10) : otherwise;
}

// Every case of this shard agrees with MPFR and the x87 unit, and the
// operands reach the regions they are drawn for.
void sweep(Kind kind, int tie_divisor, int every = 16) {
  const std::uint64_t total = from_environment("SCICALC_SWEEP_CASES", 100000000);
  const std::uint64_t shards = from_environment("SCICALC_SWEEP_SHARDS", 1);
  const std::uint64_t shard = from_environment("SCICALC_SWEEP_SHARD", 0);
  ASSERT_LT(shard, shards);
  const std::uint64_t first = total * shard / shards;
  const std::uint64_t count = total * (shard + 1) / shards - first;
  // Ties are costly to check, and so are the decimals of many digits: one
  // case in `every` is one of those.
  const cases::Tally t = cases::check(kind, first, count, every);
  EXPECT_EQ(t.off_judge, 0u) << t.failures;
  EXPECT_EQ(t.off_native, 0u) << t.failures;
  if (tie_divisor != 0) {
    EXPECT_GT(t.subnormal, count / 100);
    EXPECT_GT(t.overflow, count / 100);
    EXPECT_GT(t.ties, t.tie_checks / tie_divisor);
  }
  std::printf("%llu cases from %llu: %llu subnormal results, %llu overflows, %llu ties in %llu looked at\n",
              static_cast<unsigned long long>(count), static_cast<unsigned long long>(first),
              static_cast<unsigned long long>(t.subnormal), static_cast<unsigned long long>(t.overflow),
              static_cast<unsigned long long>(t.ties), static_cast<unsigned long long>(t.tie_checks));
}

}  // namespace

TEST(Sweep, Addition) { sweep(Kind::addition, 50); }
TEST(Sweep, Subtraction) { sweep(Kind::subtraction, 50); }
TEST(Sweep, Multiplication) { sweep(Kind::multiplication, 50); }
TEST(Sweep, Division) { sweep(Kind::division, 200); }
TEST(Sweep, Comparisons) { sweep(Kind::comparisons, 0); }
TEST(Sweep, ConversionsIn) { sweep(Kind::conversions_in, 0); }
TEST(Sweep, ConversionsOut) { sweep(Kind::conversions_out, 0); }
TEST(Sweep, DecimalReads) { sweep(Kind::decimal_reads, 0, 256); }
TEST(Sweep, DecimalDigits) { sweep(Kind::decimal_digits, 0, 64); }
