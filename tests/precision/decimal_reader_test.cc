// Decimal reading judged exactly. The hard cases are built from the binary
// values themselves: the exact decimal of a value, of the halfway point
// between it and its upper neighbour, and of numbers a hair below and above
// that point, so the correctly rounded answer is known by construction and
// no C library is asked. Every case goes through each route a number can
// take: the reader itself, its exact route alone, the read in place and the
// bounded extraction with the token split across a block edge.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bits.h"
#include "console/channel.h"
#include "console/extraction.h"
#include "console/read_in_place.h"
#include "precision/decimal_reader.h"
#include "random.h"
#include "transcript.h"

namespace {

using u128 = unsigned __int128;

// A format as the cases see it: a finite value is s x 2^e, s below
// 2^precision, e from least to greatest, s at least 2^(precision - 1) above
// the least exponent.
struct Format {
  const char* name;
  int precision;
  int least;
  int greatest;
};
constexpr Format kFloat{"float", 24, -149, 104};
constexpr Format kDouble{"double", 53, -1074, 971};
constexpr Format kExtended{"extended", 64, -16445, 16320};

struct Value {
  std::uint64_t s;
  int e;
  bool infinite;
};

Value next_up(Value v, const Format& f) {
  if (u128{v.s} + 1 == (u128{1} << f.precision)) {
    if (v.e == f.greatest) return {0, 0, true};
    return {std::uint64_t{1} << (f.precision - 1), v.e + 1, false};
  }
  return {v.s + 1, v.e, false};
}

// The encoding of a value, wide enough for all three formats.
struct Bits {
  std::uint64_t low = 0;
  std::uint16_t high = 0;
  bool operator==(const Bits& o) const { return low == o.low && high == o.high; }
};
std::ostream& operator<<(std::ostream& out, const Bits& b) {
  return out << std::hex << b.high << ':' << b.low << std::dec;
}

Bits encode(bool negative, Value v, const Format& f) {
  Bits b;
  if (f.precision == 64) {
    b.high = negative ? 0x8000 : 0;
    if (v.infinite) {
      b.high |= 0x7fff;
      b.low = std::uint64_t{1} << 63;
    } else {
      b.low = v.s;
      if (v.s >> 63 != 0) b.high = static_cast<std::uint16_t>(b.high | (v.e + 16446));
    }
    return b;
  }
  const int fraction = f.precision - 1;
  const int exponent_bits = f.precision == 24 ? 8 : 11;
  const std::uint64_t sign = negative ? std::uint64_t{1} << (fraction + exponent_bits) : 0;
  // The biased exponent is e - least + 1 for a normal value, whose leading
  // bit, added to the field, makes up the 1.
  b.low = sign | (v.infinite ? ((std::uint64_t{1} << exponent_bits) - 1) << fraction
                             : (static_cast<std::uint64_t>(v.e - f.least) << fraction) + v.s);
  return b;
}

Bits bits(float x) { return {bits_of(x), 0}; }
Bits bits(double x) { return {bits_of(x), 0}; }
Bits bits(extended x) {
#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED
  const extended::Encoding e = x.encoding();
  return {e.significand, e.sign_exponent};
#else
  Bits b;
  std::memcpy(&b.low, &x, 8);
  std::memcpy(&b.high, reinterpret_cast<const char*>(&x) + 8, 2);
  return b;
#endif
}

// A decimal: its digits (no leading zero) times 10^exponent.
struct Decimal {
  std::string digits;
  long exponent;
};

// n x 2^j exactly, by schoolbook arithmetic in base 10^9: for j < 0 it is
// n x 5^-j x 10^j.
Decimal exact(u128 n, long j) {
  std::vector<std::uint64_t> limbs;
  for (; n != 0; n /= 1'000'000'000) limbs.push_back(static_cast<std::uint64_t>(n % 1'000'000'000));
  if (limbs.empty()) return {"0", 0};
  auto times = [&limbs](std::uint64_t factor) {
    std::uint64_t carry = 0;
    for (std::uint64_t& limb : limbs) {
      const std::uint64_t v = limb * factor + carry;
      limb = v % 1'000'000'000;
      carry = v / 1'000'000'000;
    }
    for (; carry != 0; carry /= 1'000'000'000) limbs.push_back(carry % 1'000'000'000);
  };
  const std::uint64_t factor = j < 0 ? 5 : 2;
  for (long k = j < 0 ? -j : j; k > 0; k -= 12) {
    std::uint64_t f = 1;
    for (long i = 0; i < (k < 12 ? k : 12); ++i) f *= factor;
    times(f);
  }
  std::string text = std::to_string(limbs.back());
  for (std::size_t i = limbs.size() - 1; i-- > 0;) {
    const std::string part = std::to_string(limbs[i]);
    text += std::string(9 - part.size(), '0') + part;
  }
  return {text, j < 0 ? j : 0};
}

// The same digits one unit lower or higher in the last place.
std::string decrement(std::string d) {
  std::size_t i = d.size();
  while (d[--i] == '0') d[i] = '9';
  --d[i];
  if (d.size() > 1 && d[0] == '0') d.erase(0, 1);
  return d;
}
std::string increment(std::string d) {
  std::size_t i = d.size();
  while (i > 0 && d[i - 1] == '9') d[--i] = '0';
  if (i == 0) return "1" + d;
  ++d[i - 1];
  return d;
}

// -1, 0 or 1 as a is below, equal to or above b.
int compare(const Decimal& a, const Decimal& b) {
  const long shift = a.exponent - b.exponent;
  std::string x = a.digits + std::string(shift > 0 ? shift : 0, '0');
  std::string y = b.digits + std::string(shift < 0 ? -shift : 0, '0');
  x.erase(0, x.find_first_not_of('0') == std::string::npos ? x.size() - 1 : x.find_first_not_of('0'));
  y.erase(0, y.find_first_not_of('0') == std::string::npos ? y.size() - 1 : y.find_first_not_of('0'));
  if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
  return x < y ? -1 : x > y ? 1 : 0;
}

// A decimal as a token: in exponent form, or with its point placed inside
// the digits where it falls there.
std::string token(const Decimal& d, bool negative, bool with_point) {
  std::string text = negative ? "-" : "";
  const long size = static_cast<long>(d.digits.size());
  if (with_point && d.exponent < 0 && -d.exponent < size) {
    return text + d.digits.substr(0, size + d.exponent) + "." + d.digits.substr(size + d.exponent);
  }
  if (with_point && d.exponent < 0 && -d.exponent - size < 40) {
    return text + "0." + std::string(-d.exponent - size, '0') + d.digits;
  }
  return text + d.digits + "e" + std::to_string(d.exponent);
}

struct Case {
  std::string token;
  Bits want;
  std::string what;
  bool infinite = false;  // beyond the largest value
};

// The cases around `lower` and its upper neighbour: the halfway point (to
// the even one), a hair below and above it, the halfway point cut to 17 to
// 40 significant digits and that plus one unit in its last digit, and the
// value itself; where `long_tails`, the halfway point followed by more digits
// than any boundary has, zeros and a final 1 above, nines below.
void add_cases(std::vector<Case>& cases, Value lower, const Format& f, bool negative, bool long_tails) {
  const Value upper = next_up(lower, f);
  const Bits low = encode(negative, lower, f);
  const Bits high = encode(negative, upper, f);
  const Decimal half = exact(u128{lower.s} * 2 + 1, lower.e - 1);
  std::ostringstream name;
  name << f.name << " " << lower.s << " x 2^" << lower.e;
  const std::string at = name.str();
  const bool point = (lower.s & 2) != 0;
  const bool even = (lower.s & 1) == 0;
  cases.push_back({token(half, negative, point), even ? low : high, at + ": halfway", !even && upper.infinite});
  cases.push_back({token({decrement(half.digits) + "999", half.exponent - 3}, negative, point), low, at + ": below"});
  cases.push_back({token({half.digits + "001", half.exponent - 3}, negative, !point), high, at + ": above",
                   upper.infinite});
  // Cut short, below the halfway point; kept where it is still above the
  // value itself (and one up, above the point, where it is below the
  // neighbour), which from some length on it always is.
  const long size = static_cast<long>(half.digits.size());
  const Decimal low_exactly = exact(lower.s, lower.e);
  const Decimal high_exactly = upper.infinite ? Decimal{"1", 99999} : exact(upper.s, upper.e);
  for (long n = 17; n <= 40 && n < size; ++n) {
    const Decimal cut{half.digits.substr(0, n), half.exponent + size - n};
    if (half.digits.find_first_not_of('0', n) == std::string::npos) continue;  // cut exactly
    const std::string name = at + ": cut to " + std::to_string(n);
    if (compare(cut, low_exactly) > 0) cases.push_back({token(cut, negative, n % 2 == 0), low, name});
    const Decimal up{increment(cut.digits), cut.exponent};
    if (compare(up, high_exactly) < 0) {
      cases.push_back({token(up, negative, n % 2 != 0), high, name + ", one up", upper.infinite});
    }
  }
  cases.push_back({token(low_exactly, negative, point), low, at + ": itself"});
  if (long_tails) {
    cases.push_back({token({half.digits + std::string(12000, '0') + "1", half.exponent - 12001}, negative, false),
                     high, at + ": a long tail above", upper.infinite});
    cases.push_back({token({decrement(half.digits) + std::string(12000, '9'), half.exponent - 12000}, negative, true),
                     low, at + ": a long tail below"});
  }
}

std::vector<Case> hard_cases(const Format& f) {
  const std::uint64_t top = std::uint64_t{1} << (f.precision - 1);
  const std::uint64_t ones = static_cast<std::uint64_t>((u128{1} << f.precision) - 1);
  std::vector<Value> values = {
      {0, f.least, false},          // half the least subnormal, to 0
      {1, f.least, false},          // the least subnormal
      {top / 3, f.least, false},    // a subnormal
      {top - 1, f.least, false},    // the largest subnormal, below the least normal
      {top, f.least, false},        // the least normal
      {ones, f.greatest, false},    // the largest value: above its halfway point, infinity
      {ones - 1, f.greatest, false},
  };
  // All-ones significands and powers of two across the range, and the
  // magnitudes of the hardest inputs typed at the inverse functions: just
  // below 1/2, 2 and 2^24.
  std::vector<int> exponents = {f.least + 1, f.least + 2, -f.precision - 1, -f.precision + 1, -f.precision + 24,
                                0, 1, f.greatest - 1};
  for (int k = 1; k < 8; ++k) exponents.push_back(f.least + (f.greatest - f.least) * k / 8);
  Random r{0x6a09e667f3bcc909ULL ^ static_cast<std::uint64_t>(f.precision)};
  for (int e : exponents) {
    values.push_back({ones, e, false});
    values.push_back({top, e, false});
    values.push_back({top | (r.next() & (top - 1)), e, false});
  }
  std::vector<Case> cases;
  for (std::size_t i = 0; i < values.size(); ++i) add_cases(cases, values[i], f, i % 3 == 1, i < 7);
  return cases;
}

// The console's input served in blocks of `block` characters.
class BlockSource : public console::Source {
 public:
  BlockSource(const std::string& text, std::size_t block) : text_(text), block_(block) {}
  bool fill() override {
    if (at_ >= text_.size()) {
      next = end = nullptr;
      return false;
    }
    const std::size_t n = text_.size() - at_ < block_ ? text_.size() - at_ : block_;
    buffer_.assign(text_, at_, n);
    at_ += n;
    next = buffer_.data();
    end = next + n;
    return true;
  }

 private:
  std::string text_;
  std::size_t block_;
  std::size_t at_ = 0;
  std::string buffer_;
};

// The largest value of a sign, which the extraction gives beyond the range.
Bits largest(bool negative, const Format& f) {
  return encode(negative, {static_cast<std::uint64_t>((u128{1} << f.precision) - 1), f.greatest, false}, f);
}

template <typename T, typename Read, typename ReadExactly>
void check_routes(const Format& f, Read read, ReadExactly read_exactly) {
  const std::vector<Case> cases = hard_cases(f);
  int checked = 0;
  int by_product = 0;
  for (const Case& c : cases) {
    const char* first = c.token.data();
    const char* last = first + c.token.size();
    EXPECT_EQ(bits(read(first, last)), c.want) << c.what << " [" << c.token << "]";
    EXPECT_EQ(bits(read_exactly(first, last)), c.want) << c.what << ", exact route";
    // The product route, wherever it decides.
    T product{};
    if (precision::read_product(first, last, product)) {
      EXPECT_EQ(bits(product), c.want) << c.what << ", product route";
      ++by_product;
    }
    const bool overflows = c.infinite;
    // In place: the token read whole and the next character found, or left
    // to the extraction beyond the range.
    const std::string line = c.token + "\n";
    const char* next = line.data();
    T value{};
    const bool in_place = console::read_in_place(next, line.data() + line.size(), value);
    EXPECT_EQ(in_place, !overflows) << c.what << ", in place";
    if (in_place) {
      EXPECT_EQ(bits(value), c.want) << c.what << ", in place";
      EXPECT_EQ(next, line.data() + c.token.size()) << c.what << ", in place";
    }
    // Extracted with the token split across the edge of a block.
    BlockSource source(line, c.token.size() / 2 + 1);
    source.fill();
    T extracted{};
    const console::Extraction e = console::extract_formatted(source, extracted);
    EXPECT_EQ(e.number, !overflows) << c.what << ", extracted";
    EXPECT_EQ(bits(extracted), overflows ? largest(c.token[0] == '-', f) : c.want)
        << c.what << ", extracted";
    EXPECT_EQ(source.next != nullptr && *source.next == '\n', true) << c.what << ", extracted";
    ++checked;
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_GT(checked, 1000);
  std::printf("%s: %d of %d hard cases decided by the product route\n", f.name, by_product, checked);
  EXPECT_GT(by_product, checked / 10);
}

}  // namespace

TEST(DecimalReader, HardFloatsRoundCorrectlyOnEveryRoute) {
  check_routes<float>(kFloat, precision::read_float, precision::read_float_exactly);
}

TEST(DecimalReader, HardDoublesRoundCorrectlyOnEveryRoute) {
  check_routes<double>(kDouble, precision::read_double, precision::read_double_exactly);
}

TEST(DecimalReader, HardExtendedValuesRoundCorrectlyOnEveryRoute) {
  check_routes<extended>(kExtended, precision::read_extended, precision::read_extended_exactly);
}

namespace {

template <typename T>
std::string text_of(std::uint64_t whole, int exponent) {
  return std::to_string(whole) + "e" + std::to_string(exponent);
}

// The quicker routes against the exact one on decimals of up to 40 digits
// and exponents on both sides of each route's bounds: one rounded operation
// (up to 19 digits), two words (up to 38 digits, 10^-54 to 10^27).
template <typename T, typename Read, typename ReadExactly>
void check_quick_route(Read read, ReadExactly read_exactly, std::uint64_t seed) {
  Random r{seed};
  int quick = 0;
  for (int i = 0; i < 200000; ++i) {
    const int length = 1 + static_cast<int>(r.next() % (i % 2 == 0 ? 19 : 40));
    std::string digits;
    for (int k = 0; k < length; ++k) digits += static_cast<char>('0' + r.next() % 10);
    const int exponent = static_cast<int>(r.next() % 131) - 65;
    const std::string t = digits + "e" + std::to_string(exponent);
    if (length <= 19) {
      T value;
      quick += precision::read_short(std::stoull(digits), exponent, value);
    }
    ASSERT_EQ(bits(read(t.data(), t.data() + t.size())), bits(read_exactly(t.data(), t.data() + t.size()))) << t;
  }
  EXPECT_GT(quick, 10000);
}

// Where one operation stops being exact: 10^(kTens + 1) is not, nor is a
// whole number above kWhole (for float and double). A quick route that
// went one step further would round twice, and these are inputs where that
// gives a wrong answer; the route must stop just there, and take everything
// up to it.
template <typename T, typename Read, typename ReadExactly>
void check_bounds(Read read, ReadExactly read_exactly) {
  using Bounds = precision::ShortBounds<T>;
  constexpr int k = Bounds::kTens;
  T value;
  EXPECT_TRUE(precision::read_short(1, -k, value));
  EXPECT_TRUE(precision::read_short(Bounds::kWhole, k, value));
  EXPECT_FALSE(precision::read_short(1, -k - 1, value));
  EXPECT_FALSE(precision::read_short(Bounds::kWhole, k + 1, value));
  // 10^(k + 1) rounded, and the quotients it would give.
  const std::string power = "1e" + std::to_string(k + 1);
  const T rounded = read(power.data(), power.data() + power.size());
  int wrong = 0;
  for (std::uint64_t whole = 1; whole < 20000; ++whole) {
    const std::string t = text_of<T>(whole, -k - 1);
    const T exact = read_exactly(t.data(), t.data() + t.size());
    if (bits(T(whole) / rounded) == bits(exact)) continue;
    ++wrong;
    EXPECT_EQ(bits(read(t.data(), t.data() + t.size())), bits(exact)) << t;
  }
  EXPECT_GT(wrong, 0) << "no input shows the bound of the powers of ten";
  if constexpr (Bounds::kWhole != UINT64_MAX) {
    EXPECT_TRUE(precision::read_short(Bounds::kWhole, 0, value));
    EXPECT_FALSE(precision::read_short(Bounds::kWhole + 1, 0, value));
    wrong = 0;
    for (std::uint64_t whole = Bounds::kWhole + 1; whole < Bounds::kWhole + 400; whole += 2) {
      for (int e = -k; e <= k; e += 3) {
        const std::string t = text_of<T>(whole, e);
        const std::string p = "1e" + std::to_string(e < 0 ? -e : e);
        const T ten = read(p.data(), p.data() + p.size());
        const T exact = read_exactly(t.data(), t.data() + t.size());
        if (bits(e < 0 ? T(whole) / ten : T(whole) * ten) == bits(exact)) continue;
        ++wrong;
        EXPECT_EQ(bits(read(t.data(), t.data() + t.size())), bits(exact)) << t;
      }
    }
    EXPECT_GT(wrong, 0) << "no input shows the bound of the whole numbers";
  }
}

}  // namespace

TEST(DecimalReader, QuickRouteGivesTheExactRoutesBits) {
  check_quick_route<float>(precision::read_float, precision::read_float_exactly, 0x3c6ef372fe94f82bULL);
  check_quick_route<double>(precision::read_double, precision::read_double_exactly, 0xa54ff53a5f1d36f1ULL);
  check_quick_route<extended>(precision::read_extended, precision::read_extended_exactly, 0x510e527fade682d1ULL);
}

TEST(DecimalReader, QuickRouteStopsAtTheLastExactPowerOfTen) {
  check_bounds<float>(precision::read_float, precision::read_float_exactly);
  check_bounds<double>(precision::read_double, precision::read_double_exactly);
  check_bounds<extended>(precision::read_extended, precision::read_extended_exactly);
}

// Exact ties of few digits, (2^p + 1) x 2^-k typed as (2^p + 1) x 5^k
// x 10^-k, and (2^p + 1) x 10^j: neither quick operation takes them, and the
// route in two words must see them as ties, to even.
TEST(DecimalReader, ShortTiesRoundToEven) {
  struct Type {
    int precision;
    std::uint64_t (*read)(const std::string&);
    std::uint64_t (*exactly)(const std::string&);
  };
  const Type types[] = {
      {24, [](const std::string& t) -> std::uint64_t { return bits_of(precision::read_float(t.data(), t.data() + t.size())); },
       [](const std::string& t) -> std::uint64_t { return bits_of(precision::read_float_exactly(t.data(), t.data() + t.size())); }},
      {53, [](const std::string& t) { return bits_of(precision::read_double(t.data(), t.data() + t.size())); },
       [](const std::string& t) { return bits_of(precision::read_double_exactly(t.data(), t.data() + t.size())); }},
  };
  for (const Type& type : types) {
    const std::uint64_t odd = (std::uint64_t{1} << type.precision) + 1;
    int cases = 0;
    for (int k = 0; k <= 12; ++k) {
      u128 whole = odd;
      for (int i = 0; i < k; ++i) whole *= 5;
      if (whole >= u128{10'000'000'000'000'000'000ULL}) break;
      const std::string below = std::to_string(static_cast<std::uint64_t>(whole)) + "e-" + std::to_string(k);
      const std::string above = std::to_string(odd) + std::string(static_cast<std::size_t>(k), '0');
      for (const std::string& t : {below, above}) {
        EXPECT_EQ(type.read(t), type.exactly(t)) << t;
        ++cases;
      }
    }
    EXPECT_GT(cases, 4);
  }
}

// Floats read by way of double: decimals a hair beside a float midpoint m
// (m = odd x 2^35 of 25 bits, near 2^59, where a double's unit is 128)
// whose double is m itself. The quick route must leave them to a route
// that sees the hair, not round the tie to even.
TEST(DecimalReader, FloatsByWayOfDoubleLeaveTheMidpointsTheirDoublesLandOn) {
  int found = 0;
  int tie_wrong = 0;
  for (std::uint64_t odd = (std::uint64_t{1} << 24) + 1; found < 40; odd += 2) {
    const std::uint64_t m = odd << 35;  // below 2^60
    const int r = static_cast<int>(m % 1000);
    const int hair = r < 64 ? -r : r > 936 ? 1000 - r : 0;
    if (hair == 0) continue;
    const std::uint64_t whole = (m + static_cast<std::uint64_t>(static_cast<std::int64_t>(hair))) / 1000;
    const std::string t = std::to_string(whole) + "e3";
    const char* first = t.data();
    const char* last = first + t.size();
    ASSERT_EQ(bits(precision::read_double(first, last)), bits(static_cast<double>(m))) << t;
    const Bits want = bits(precision::read_float_exactly(first, last));
    EXPECT_EQ(bits(precision::read_float(first, last)), want) << t;
    const std::string line = t + "\n";
    const char* next = line.data();
    float value = 0;
    ASSERT_TRUE(console::read_in_place(next, line.data() + line.size(), value));
    EXPECT_EQ(bits(value), want) << t << ", in place";
    tie_wrong += !(bits(static_cast<float>(static_cast<double>(m))) == want);
    ++found;
  }
  EXPECT_GT(tie_wrong, 5);
}

namespace {

// The product route on ordinary decimals of 1 to 40 digits across the range
// its table covers for each type (and a little beyond the type's ends): it
// must give the exact route's bits wherever it decides, and decide nearly
// all of them, only decimals within about 2^-120 of a rounding boundary, or
// far below the least subnormal, being left to the exact routes.
template <typename T, typename ReadExactly>
void check_product_route(ReadExactly read_exactly, int least, int greatest, std::uint64_t seed) {
  Random r{seed};
  int decided = 0;
  const int count = 30000;
  for (int i = 0; i < count; ++i) {
    const int length = 1 + static_cast<int>(r.next() % 40);
    std::string digits(1, static_cast<char>('1' + r.next() % 9));
    for (int k = 1; k < length; ++k) digits += static_cast<char>('0' + r.next() % 10);
    const int exponent = least + static_cast<int>(r.next() % static_cast<std::uint64_t>(greatest - least + 1));
    const std::string t = digits + "e" + std::to_string(exponent);
    T value{};
    if (!precision::read_product(t.data(), t.data() + t.size(), value)) continue;
    ++decided;
    ASSERT_EQ(bits(value), bits(read_exactly(t.data(), t.data() + t.size()))) << t;
  }
  EXPECT_GT(decided, count * 99 / 100);
}

}  // namespace

TEST(DecimalReader, ProductRouteDecidesOrdinaryDecimalsAsTheExactRouteDoes) {
  // The digits' exponents run from the least subnormal's place less 39 digits
  // to the greatest value's (for extended, the table's ends).
  check_product_route<float>(precision::read_float_exactly, -46 - 39, 38, 0x9b05688c2b3e6c1fULL);
  check_product_route<double>(precision::read_double_exactly, -324 - 39, 308, 0x1f83d9abfb41bd6bULL);
  check_product_route<extended>(precision::read_extended_exactly, -440, 398, 0x5be0cd19137e2179ULL);
}
