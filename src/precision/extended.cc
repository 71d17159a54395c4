// The portable extended type: each operation is done by MPFR at a precision of
// 64 bits and then brought into the format's exponent range, subnormals
// rounded once from the exact result, as the x87 unit does.
#include "precision/extended.h"

#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED

#include <climits>
#include <cstdint>

#include <gmp.h>
#include <mpfr.h>

static_assert(GMP_NUMB_BITS == 64, "one 64-bit limb holds the significand");

// Reaches the fields of a value for the MPFR views below.
struct extended_access {
  static_assert(extended::kNan == MPFR_NAN_KIND && extended::kInfinity == MPFR_INF_KIND &&
                    extended::kZero == MPFR_ZERO_KIND && extended::kRegular == MPFR_REGULAR_KIND,
                "the kinds are MPFR's");

  // An MPFR number of 64 bits over its own limb; not copyable, since the
  // number points at the limb.
  struct Number {
    mp_limb_t limb = 0;
    mpfr_t m;

    Number() { mpfr_custom_init_set(m, MPFR_ZERO_KIND, 0, 64, &limb); }
    explicit Number(const extended& value) : limb(value.significand_) {
      mpfr_custom_init_set(m, value.kind_, value.exponent_, 64, &limb);
    }
    Number(const Number&) = delete;
    Number& operator=(const Number&) = delete;

    // The value after `ternary` (the sign of rounded minus exact): brought
    // into the format's range, rounded again to a subnormal where it is one.
    // Both steps leave a normal number of the range as it is, and skip it.
    extended fitted(int ternary) {
      if (mpfr_regular_p(m) && mpfr_get_exp(m) >= extended::kMinExponent + 63) return value();
      ternary = mpfr_check_range(m, ternary, MPFR_RNDN);
      mpfr_subnormalize(m, ternary, MPFR_RNDN);
      return value();
    }

    // The number as it stands, which must lie in the format.
    extended value() const {
      extended result;
      result.kind_ = mpfr_custom_get_kind(m);
      if (result.kind_ == MPFR_REGULAR_KIND || result.kind_ == -MPFR_REGULAR_KIND) {
        result.significand_ = limb;
        result.exponent_ = mpfr_custom_get_exp(m);
      }
      return result;
    }
  };

  // Sets MPFR's exponent range to the format's. It is set before every
  // operation, so no other user of MPFR and no order of start-up can change it.
  static void use_format_range() {
    mpfr_set_emin(extended::kMinExponent);
    mpfr_set_emax(extended::kMaxExponent);
  }

  using Operation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

  static extended apply(Operation operation, const extended& a, const extended& b) {
    use_format_range();
    Number x(a);
    Number y(b);
    Number r;
    return r.fitted(operation(r.m, x.m, y.m, MPFR_RNDN));
  }
};

using Number = extended_access::Number;

extended::extended(long double value) {
  extended_access::use_format_range();
  Number r;
  *this = r.fitted(mpfr_set_ld(r.m, value, MPFR_RNDN));
}

extended::operator float() const { return mpfr_get_flt(Number(*this).m, MPFR_RNDN); }
extended::operator double() const { return mpfr_get_d(Number(*this).m, MPFR_RNDN); }
extended::operator long double() const { return mpfr_get_ld(Number(*this).m, MPFR_RNDN); }

extended::operator long() const {
  Number x(*this);
  if (!mpfr_fits_slong_p(x.m, MPFR_RNDZ)) return LONG_MIN;
  return mpfr_get_si(x.m, MPFR_RNDZ);
}

extended operator+(const extended& a, const extended& b) { return extended_access::apply(mpfr_add, a, b); }
extended operator-(const extended& a, const extended& b) { return extended_access::apply(mpfr_sub, a, b); }
extended operator*(const extended& a, const extended& b) { return extended_access::apply(mpfr_mul, a, b); }
extended operator/(const extended& a, const extended& b) { return extended_access::apply(mpfr_div, a, b); }

bool operator==(const extended& a, const extended& b) { return mpfr_equal_p(Number(a).m, Number(b).m) != 0; }
bool operator<(const extended& a, const extended& b) { return mpfr_less_p(Number(a).m, Number(b).m) != 0; }
bool operator<=(const extended& a, const extended& b) { return mpfr_lessequal_p(Number(a).m, Number(b).m) != 0; }

extended extended::from_decimal(const char* text) {
  extended_access::use_format_range();
  Number r;
  return r.fitted(mpfr_strtofr(r.m, text, nullptr, 10, MPFR_RNDN));
}

long extended::decimal_digits(char* digits, int count) const {
  mpfr_exp_t exponent = 0;
  mpfr_get_str(digits, &exponent, 10, static_cast<std::size_t>(count), Number(*this).m, MPFR_RNDN);
  // MPFR writes the sign of a negative value first; drop it.
  if (digits[0] == '-') {
    for (char* c = digits; *c != '\0'; ++c) c[0] = c[1];
  }
  // MPFR's exponent is that of 0.d1d2..., one more than that of d1.d2...
  return static_cast<long>(exponent) - 1;
}

#endif
