/*
 * Decodes x87 extended encodings into 64-bit MPFR numbers, works on them there and, for results in
 * the format, encodes them again. Functions that return an encoding set MPFR's exponent range
 * first, then hand the operation's ternary value to fitted, which needs both to round subnormals
 * once. The range is MPFR state that lasts between calls, and exact_tie leaves it at its widest,
 * so it must be set anew each time.
 */
#include "mpfr_judge.h"

#include <climits>
#include <cstring>

#include <gmp.h>
#include <mpfr.h>

namespace judge {

namespace {

static_assert(GMP_NUMB_BITS == 64, "one 64-bit limb holds the significand");

// MPFR's exponent range for the format: 0.1b x 2^e for -16444 <= e <= 16384.
constexpr mpfr_exp_t kMinExponent = -16444;
constexpr mpfr_exp_t kMaxExponent = 16384;

int biased_of(Encoding e) { return e.sign_exponent & 0x7fff; }

// An MPFR number of 64 bits over its own limb; not copyable, since the
// number points at the limb.
struct Number {
  mp_limb_t limb = 0;
  mpfr_t m;

  Number() { mpfr_custom_init_set(m, MPFR_ZERO_KIND, 0, 64, &limb); }
  explicit Number(Encoding e) {
    const bool negative = (e.sign_exponent & 0x8000) != 0;
    const int biased = biased_of(e);
    if (biased == 0x7fff) {
      // The shift drops the explicit integer bit, so only fraction bits make a NaN: 1 << 63 alone
      // is an infinity.
      const int kind = e.significand << 1 != 0 ? MPFR_NAN_KIND : MPFR_INF_KIND;
      mpfr_custom_init_set(m, kind == MPFR_NAN_KIND ? kind : negative ? -kind : kind, 0, 64, &limb);
    } else if (e.significand == 0) {
      mpfr_custom_init_set(m, negative ? -MPFR_ZERO_KIND : MPFR_ZERO_KIND, 0, 64, &limb);
    } else {
      // clzll needs a non-zero argument, which the branch above ensures. The smallest subnormal,
      // significand 1, has shift 63 and exponent 1 - 16382 - 63 = -16444, the lowest in the range.
      const int shift = __builtin_clzll(e.significand);
      limb = e.significand << shift;
      // 1.b x 2^(biased - 16383) is 0.1b x 2^(biased - 16382).
      const long exponent = (biased == 0 ? 1 : biased) - 16382 - shift;
      mpfr_custom_init_set(m, negative ? -MPFR_REGULAR_KIND : MPFR_REGULAR_KIND, exponent, 64, &limb);
    }
  }
  Number(const Number&) = delete;
  Number& operator=(const Number&) = delete;

  // The number after `ternary`, brought into the format's range and rounded
  // again to a subnormal where it is one, in the x87 encoding.
  Encoding fitted(int ternary) {
    ternary = mpfr_check_range(m, ternary, MPFR_RNDN);
    // The ternary value tells on which side of the exact result m lies, so an apparent tie is
    // settled by the exact result and not rounded twice.
    mpfr_subnormalize(m, ternary, MPFR_RNDN);
    const std::uint16_t sign = mpfr_signbit(m) ? 0x8000 : 0;
    if (mpfr_nan_p(m)) return {0x7fff, std::uint64_t{3} << 62};
    if (mpfr_inf_p(m)) return {static_cast<std::uint16_t>(sign | 0x7fff), std::uint64_t{1} << 63};
    if (mpfr_zero_p(m)) return {sign, 0};
    const long exponent = mpfr_get_exp(m);
    if (exponent > -16382) return {static_cast<std::uint16_t>(sign | (exponent + 16382)), limb};
    // Exponent -16382 shifts by 1 and -16444 by 63; the bits lost are zeros after
    // mpfr_subnormalize.
    return {sign, limb >> (-16381 - exponent)};
  }
};

// Sets MPFR's exponent range to the format's before every operation.
void use_format_range() {
  mpfr_set_emin(kMinExponent);
  mpfr_set_emax(kMaxExponent);
}

}  // namespace

Encoding arithmetic(char op, Encoding a, Encoding b) {
  use_format_range();
  Number x(a);
  Number y(b);
  Number r;
  const int ternary = op == '+'   ? mpfr_add(r.m, x.m, y.m, MPFR_RNDN)
                      : op == '-' ? mpfr_sub(r.m, x.m, y.m, MPFR_RNDN)
                      : op == '*' ? mpfr_mul(r.m, x.m, y.m, MPFR_RNDN)
                                  : mpfr_div(r.m, x.m, y.m, MPFR_RNDN);
  return r.fitted(ternary);
}

unsigned comparisons(Encoding a, Encoding b) {
  Number x(a);
  Number y(b);
  // Less gives 3, equal 6 and greater 0; a NaN on either side makes every predicate false, so also
  // 0.
  return (mpfr_less_p(x.m, y.m) != 0) | (mpfr_lessequal_p(x.m, y.m) != 0) << 1 | (mpfr_equal_p(x.m, y.m) != 0) << 2;
}

double to_double(Encoding a) { return mpfr_get_d(Number(a).m, MPFR_RNDN); }

float to_float(Encoding a) { return mpfr_get_flt(Number(a).m, MPFR_RNDN); }

long to_long(Encoding a) {
  Number x(a);
  // NaN and the infinities do not fit either, and give LONG_MIN too.
  if (!mpfr_fits_slong_p(x.m, MPFR_RNDZ)) return LONG_MIN;
  return mpfr_get_si(x.m, MPFR_RNDZ);
}

Encoding from_double(double d) {
  use_format_range();
  Number r;
  return r.fitted(mpfr_set_d(r.m, d, MPFR_RNDN));
}

Encoding from_long(long n) {
  use_format_range();
  Number r;
  return r.fitted(mpfr_set_si(r.m, n, MPFR_RNDN));
}

Encoding from_unsigned(unsigned long n) {
  use_format_range();
  Number r;
  return r.fitted(mpfr_set_ui(r.m, n, MPFR_RNDN));
}

Encoding from_decimal(const char* text) {
  use_format_range();
  Number r;
  return r.fitted(mpfr_strtofr(r.m, text, nullptr, 10, MPFR_RNDN));
}

std::string digits(Encoding a, int count, long& exponent) {
  char text[64];
  mpfr_exp_t e = 0;
  Number x(a);
  // The buffer also holds a sign and the final null, so count may be at most 62. For -2.5 and
  // count 2 it receives "-25" with e = 1, which returns "25" and exponent 0.
  mpfr_get_str(text, &e, 10, static_cast<std::size_t>(count), x.m, MPFR_RNDN);
  // MPFR's exponent is that of 0.d1d2..., one more than that of d1.d2...
  exponent = static_cast<long>(e) - 1;
  return text[0] == '-' ? text + 1 : text;
}

bool exact_tie(char op, Encoding a, Encoding b) {
  // The widest range keeps the product of two tiny values from underflowing before it is judged.
  mpfr_set_emin(mpfr_get_emin_min());
  mpfr_set_emax(mpfr_get_emax_max());
  mpfr_t x, y, e;
  mpfr_inits2(64, x, y, static_cast<mpfr_ptr>(nullptr));
  mpfr_init2(e, 256);
  auto set = [](mpfr_t m, Encoding v) {
    const int biased = biased_of(v);
    mpfr_set_ui(m, v.significand, MPFR_RNDN);
    mpfr_mul_2si(m, m, (biased == 0 ? 1 : biased) - 16383 - 63, MPFR_RNDN);
    if (v.sign_exponent & 0x8000) mpfr_neg(m, m, MPFR_RNDN);
  };
  bool tie = false;
  if (biased_of(a) != 0x7fff && biased_of(b) != 0x7fff) {
    set(x, a);
    set(y, b);
    int inexact = op == '+'   ? mpfr_add(e, x, y, MPFR_RNDN)
                  : op == '-' ? mpfr_sub(e, x, y, MPFR_RNDN)
                  : op == '*' ? mpfr_mul(e, x, y, MPFR_RNDN)
                              : mpfr_div(e, x, y, MPFR_RNDN);
    // A halfway value needs at most 65 bits, so a result inexact at 256 bits cannot be one. Zeros,
    // and infinities from a division by zero, are not regular and give false.
    if (inexact == 0 && mpfr_regular_p(e)) {
      // The unit of the last place at e, and e in halves of it.
      const mpfr_exp_t unit = mpfr_get_exp(e) - 1 >= -16382 ? mpfr_get_exp(e) - 64 : -16445;
      // A tie is an odd number of halves: 1 + 2^-64 has unit -63 and becomes 2^64 + 1, which
      // halved is no longer whole.
      mpfr_mul_2si(e, e, -(unit - 1), MPFR_RNDN);
      bool whole = mpfr_integer_p(e) != 0;
      mpfr_mul_2si(e, e, -1, MPFR_RNDN);
      tie = whole && mpfr_integer_p(e) == 0;
    }
  }
  mpfr_clears(x, y, e, static_cast<mpfr_ptr>(nullptr));
  return tie;
}

}  // namespace judge
