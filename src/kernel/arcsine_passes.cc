#include "kernel/arcsine_passes.h"

#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED

#include <array>
#include <cstdint>

#include "precision/positive.h"

// inverse_sin's pass i forms the factor ((x x) (2i - 1)) (2i - 1) / (2i (2i +
// 1)), adds the term to the sum and multiplies the term by the factor, every
// step rounded to the extended format. Here x is positive and every value of
// the loop a positive normal one, so each step is the type's common route in
// positive::Value steps, which round as the type does; the two whole numbers
// of each pass come from a table, already in that form.

namespace {

constexpr int kPasses = 9999;

// 2i - 1 and 2i (2i + 1) for the passes 1 to 10000, the last for the factor
// formed ahead of a pass that is never made, and the divisor's reciprocal.
struct Pass {
  positive::Value odd;
  positive::Value divisor;
  std::uint64_t reciprocal;  // the divisor's, for positive::divide_by()
};

constexpr std::array<Pass, kPasses + 2> make_passes() {
  std::array<Pass, kPasses + 2> passes{};
  for (int i = 1; i <= kPasses + 1; ++i) {
    const positive::Value divisor = positive::whole(static_cast<std::uint64_t>(2 * i) * static_cast<std::uint64_t>(2 * i + 1));
    passes[i] = {positive::whole(static_cast<std::uint64_t>(2 * i - 1)), divisor, positive::reciprocal(divisor)};
  }
  return passes;
}

constexpr std::array<Pass, kPasses + 2> kPassTable = make_passes();

// The steps do not watch the range here (see passes()): `ignored` is set by
// them and never read.
__attribute__((always_inline)) inline positive::Value factor(positive::Value square, int i) {
  bool ignored = false;
  const Pass& pass = kPassTable[static_cast<unsigned>(i)];
  const positive::Value odd_square = positive::multiply(positive::multiply(square, pass.odd, ignored), pass.odd, ignored);
  return positive::divide_by(odd_square, pass.divisor, pass.reciprocal, ignored);
}

bool inside(positive::Value v) { return static_cast<unsigned>(v.biased - 1) < 0x7ffd; }

// The loop, the next pass's factor formed while the current one adds and
// multiplies, so that the two overlap. Where `settles` (x at most 1) every
// factor is below 1 and the sum is at least x, six times any later term: the
// sum is the larger of every addition, and the loop ends at the first pass
// that leaves it unchanged, whose later passes leave it so too (the lemma
// beside inverse_sin; the plain loop looks only every 16 passes, which gives
// the same sum).
//
// The range: x from 2^-4000 to 2^4000 keeps x x and every factor (between
// x x / 7 and x x) and every product forming them far inside the normal
// range. Only the terms and the sum can leave it, and the steps do not
// watch for that, so it is checked once at the end, which is enough:
// - The sum only grows.
// - The factors grow with i (their exact values do, by more than a part in
//   2^27 from one pass to the next, and rounding is monotone), so the terms
//   fall while the factors are below 1 and rise after: the least term of a
//   run of passes is its last one or one inside it, the largest its first or
//   last one. The first is x, inside the range.
// - Where `settles` every factor is below 1, the terms only fall, and the
//   last term is the least. Beyond 1 every term is at least x times the
//   product of the rounded factors, above x / 2^23: no term falls out of the
//   range at its bottom, and the last is the largest.
// So if the last term and the sum lie inside, every value did, and each step
// was the type's own.
template <bool kSettles>
__attribute__((always_inline)) inline bool passes(positive::Value x, positive::Value& sum_out) {
  bool ignored = false;
  const positive::Value square = positive::multiply(x, x, ignored);
  positive::Value sum = x;
  // Pass 1 adds the term to 0: the sum is x itself.
  positive::Value term = positive::multiply(x, factor(square, 1), ignored);
  positive::Value next = factor(square, 2);
  for (int i = 2; i <= kPasses; ++i) {
    const positive::Value f = next;
    next = factor(square, i + 1);
    const positive::Value added =
        kSettles ? positive::add_ordered(sum, term, ignored) : positive::add(sum, term, ignored);
    if (kSettles && ((added.significand ^ sum.significand) | static_cast<std::uint64_t>(added.biased ^ sum.biased)) == 0) {
      break;
    }
    sum = added;
    term = positive::multiply(term, f, ignored);
  }
  if (!inside(term) || !inside(sum)) return false;
  sum_out = sum;
  return true;
}

}  // namespace

bool arcsine_passes(extended x, bool settles, extended& sum) {
  positive::Value result;
  if (!(settles ? passes<true>(positive::of(x), result) : passes<false>(positive::of(x), result))) return false;
  sum = positive::to_extended(result);
  return true;
}

#endif
