// Reals typed as very long tokens: read to the correctly rounded value on
// each side of the rounding boundaries of single, double and extended
// precision, however many digits they have.

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "console/stream_judge.h"

#include "bits.h"
#include "console/channel.h"
#include "console/random_token.h"
#include "console/console.h"
#include "console/generated_input.h"
#include "program.h"

#ifndef SCICALC_STREAMS_READ_LONG_NUMBERS
#define SCICALC_STREAMS_READ_LONG_NUMBERS 1
#endif
#ifndef SCICALC_RUNTIME_READS_TINY_EXTENDED
#define SCICALC_RUNTIME_READS_TINY_EXTENDED 1
#endif

namespace {

// The console's input over a GeneratedInput, in blocks of 64 KiB or smaller.
class GeneratedSource : public console::Source {
 public:
  explicit GeneratedSource(GeneratedInput& input, std::size_t block = sizeof buffer_)
      : input_(input), block_(block) {
    next = end = buffer_;
  }
  bool fill() override {
    next = buffer_;
    end = buffer_ + input_.next(buffer_, block_);
    return end != next;
  }

 private:
  GeneratedInput& input_;
  std::size_t block_;
  char buffer_[1 << 16];
};

// Output that goes nowhere.
class NoSink : public console::Sink {
 public:
  void put(const char*, std::size_t) override {}
  void flush() override {}
};

// Decimal digits of odd x 5^k: the halfway point odd x 2^-k is those digits
// times 10^-k. Worked out here by schoolbook multiplication in base 10^9.
std::string digits_of(int two_power, int plus_or_minus_one, int k) {
  std::vector<std::uint64_t> limbs{1};
  auto times = [&limbs](std::uint64_t factor) {
    std::uint64_t carry = 0;
    for (std::uint64_t& limb : limbs) {
      const std::uint64_t v = limb * factor + carry;
      limb = v % 1'000'000'000;
      carry = v / 1'000'000'000;
    }
    while (carry != 0) {
      limbs.push_back(carry % 1'000'000'000);
      carry /= 1'000'000'000;
    }
  };
  for (int i = 0; i < two_power; ++i) times(2);
  limbs[0] += plus_or_minus_one;  // 2^n is even and at least 2: no borrow or carry past limb 0
  for (int i = 0; i < k; ++i) times(5);
  std::string text = std::to_string(limbs.back());
  for (std::size_t i = limbs.size() - 1; i-- > 0;) {
    std::string limb = std::to_string(limbs[i]);
    text += std::string(9 - limb.size(), '0') + limb;
  }
  return text;
}

// A rounding boundary: the halfway point (2^n +- 1) x 2^-k between two
// neighbours of a format, given by their encodings.
template <typename Bits>
struct Boundary {
  const char* name;
  int two_power, plus_or_minus_one, k;
  Bits lower, upper, even;
};

// The x87 encoding of an extended value.
struct Encoding {
  std::uint16_t sign_exponent;
  std::uint64_t significand;
  bool operator==(const Encoding& o) const {
    return sign_exponent == o.sign_exponent && significand == o.significand;
  }
};

Encoding encoding_of(extended x) {
#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED
  extended::Encoding e = x.encoding();
  return {e.sign_exponent, e.significand};
#else
  Encoding e{};
  std::memcpy(&e.significand, &x, 8);
  std::memcpy(&e.sign_exponent, reinterpret_cast<const char*>(&x) + 8, 2);
  return e;
#endif
}

std::ostream& operator<<(std::ostream& out, const Encoding& e) {
  return out << std::hex << e.sign_exponent << ':' << e.significand << std::dec;
}

const Boundary<std::uint32_t> kFloatBoundaries[] = {
    // 1 + 2^-24, between 1 and 1 + 2^-23: to 1, the even one.
    {"1 + 2^-24", 24, 1, 24, 0x3f800000, 0x3f800001, 0x3f800000},
    // (2^25 - 1) x 2^-150, just below 2^-125: its 113 digits are the float's longest.
    {"(2^25 - 1) x 2^-150", 25, -1, 150, 0x00ffffff, 0x01000000, 0x01000000},
    // Half the least subnormal: to 0.
    {"2^-150", 0, 0, 150, 0x00000000, 0x00000001, 0x00000000},
};
const Boundary<std::uint64_t> kDoubleBoundaries[] = {
    {"1 + 2^-53", 53, 1, 53, 0x3ff0000000000000, 0x3ff0000000000001, 0x3ff0000000000000},
    {"(2^54 - 1) x 2^-1075", 54, -1, 1075, 0x001fffffffffffff, 0x0020000000000000, 0x0020000000000000},
    {"2^-1075", 0, 0, 1075, 0x0000000000000000, 0x0000000000000001, 0x0000000000000000},
};
const Boundary<Encoding> kExtendedBoundaries[] = {
    {"1 + 2^-64", 64, 1, 64, {0x3fff, 0x8000000000000000}, {0x3fff, 0x8000000000000001}, {0x3fff, 0x8000000000000000}},
    // Its 11515 significant digits are the most any boundary of the three formats has.
    {"(2^65 - 1) x 2^-16446", 65, -1, 16446, {0x0001, 0xffffffffffffffff}, {0x0002, 0x8000000000000000},
     {0x0002, 0x8000000000000000}},
    {"2^-16446", 0, 0, 16446, {0x0000, 0}, {0x0000, 1}, {0x0000, 0}},
};

enum class Side { below, on, above };
const char* const kSideNames[] = {"below", "on", "above"};

// The halfway point's digits D (value D x 10^-k) typed in one of three
// shapes, about `length` characters long, exactly on the point or a last
// digit 1 above or below it far down the token:
// - fraction: D with its point (0.000D where it is below 1), then 000...0, with
//   1 at the end (above), or D - 1 then 999...9 (below);
// - whole: D000...0e-K, the same digits before the point and the exponent to match;
// - padded: 000...0D e-000...0K, leading zeros and a long exponent.
enum class Shape { fraction, whole, padded };
const char* const kShapeNames[] = {"fraction", "whole", "padded"};

GeneratedInput boundary_token(const std::string& d, int k, Shape shape, Side side, std::size_t length) {
  std::string digits = d;
  char tail = '0';
  if (side == Side::below) {
    digits.back() = static_cast<char>(digits.back() - 1);  // D ends in 5
    tail = '9';
  }
  const std::size_t rest = length > d.size() + 20 ? length - d.size() - 20 : 1;
  GeneratedInput in;
  switch (shape) {
    case Shape::fraction:
      if (d.size() > static_cast<std::size_t>(k)) {
        const std::size_t point = d.size() - static_cast<std::size_t>(k);
        in.text(digits.substr(0, point) + "." + digits.substr(point));
      } else {
        in.text("0.").run('0', static_cast<std::size_t>(k) - d.size()).text(digits);
      }
      in.run(tail, rest);
      if (side == Side::above) in.text("1");
      break;
    case Shape::whole: {
      in.text(digits).run(tail, rest);
      if (side == Side::above) in.text("1");
      const std::size_t places = static_cast<std::size_t>(k) + rest + (side == Side::above ? 1 : 0);
      in.text("e-" + std::to_string(places));
      break;
    }
    case Shape::padded:
      in.run('0', rest / 2).text(digits + (side == Side::below ? "9" : side == Side::above ? "1" : "0"));
      in.text("e-").run('0', rest / 2).text(std::to_string(k + 1));
      break;
  }
  in.text(" 7\n");  // what the next read must find
  return in;
}

// Reads one real of type T by the console's dialogue read from `input`,
// then the whole number after it, which must be the 7 that follows the token.
template <typename T, typename Read>
T read_through_console(GeneratedInput& input, Read read) {
  GeneratedSource source(input);
  NoSink sink;
  console::Setup setup{nullptr, nullptr, false, console::ExponentDigits::three};
  setup.source = &source;
  setup.sink = &sink;
  console::attach(setup);
  T value{};
  EXPECT_TRUE(read(value));
  int after = 0;
  EXPECT_TRUE(console::read_int(after));
  EXPECT_EQ(after, 7) << "the read took the wrong characters";
  return value;
}

std::uint32_t bits(float v) { return bits_of(v); }
std::uint64_t bits(double v) { return bits_of(v); }
Encoding bits(extended v) { return encoding_of(v); }

// Every boundary in every shape on every side, at lengths from 10^3 to the
// longest, through the console's read: the value on the even neighbour, above
// on the upper one, below on the lower one. Up to 10^5 the same token through
// the stream's own extraction gives the same bits (where the type is the
// C++ type the stream reads, and the stream reads such numbers exactly).
template <typename T, typename Bits, std::size_t N, typename Read>
void check_boundaries(const Boundary<Bits> (&boundaries)[N], Read read) {
  for (const Boundary<Bits>& b : boundaries) {
    const std::string d = digits_of(b.two_power, b.plus_or_minus_one, b.k);
    for (std::size_t length = 1000; length <= longest_token(); length *= 10) {
      for (Shape shape : {Shape::fraction, Shape::whole, Shape::padded}) {
        for (Side side : {Side::below, Side::on, Side::above}) {
          const Bits want = side == Side::below ? b.lower : side == Side::above ? b.upper : b.even;
          if constexpr (std::is_same_v<Bits, Encoding>) {
            // The Windows runtime's strtold gives a wrong exponent (and sign)
            // for a result of all-ones significand this close to the bottom
            // of the range; where it does, that one answer is not judged.
            if (!SCICALC_RUNTIME_READS_TINY_EXTENDED && want.sign_exponent < 0x0100 &&
                want.significand == ~std::uint64_t{0}) {
              continue;
            }
          }
          GeneratedInput input = boundary_token(d, b.k, shape, side, length);
          const Bits got = bits(read_through_console<T>(input, read));
          EXPECT_EQ(got, want) << b.name << ", " << kShapeNames[static_cast<int>(shape)] << ", "
                               << kSideNames[static_cast<int>(side)] << ", " << length << " characters";
          if constexpr (!std::is_class_v<T>) {
            if (SCICALC_STREAMS_READ_LONG_NUMBERS && length <= 100000) {
              std::istringstream stream(boundary_token(d, b.k, shape, side, length).whole());
              stream.imbue(std::locale::classic());
              T extracted{};
              stream >> extracted;
              EXPECT_EQ(bits(extracted), want) << b.name << " by the stream, " << length << " characters";
            }
          }
        }
      }
    }
  }
}

}  // namespace

TEST(LongTokens, RoundToTheSameSideOfEveryBoundaryAsTheirValue) {
  check_boundaries<float>(kFloatBoundaries, [](float& v) { return console::read_single(v); });
  check_boundaries<double>(kDoubleBoundaries, [](double& v) { return console::read_double(v); });
  check_boundaries<extended>(kExtendedBoundaries, [](extended& v) { return console::read_extended(v); });
}

// Short tokens of every shape, arriving one character at a time so that no
// read in place takes them: the bounded reading gives the stream's answer.
TEST(LongTokens, ShortTokensReadAsTheStreamReadsThem) {
  SKIP_WITHOUT_STREAM_JUDGE();
  std::uint64_t state = 0x2545f4914f6cdd1dULL;
  int numbers = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::string token = random_token(state);
    auto check = [&](auto zero, auto read) {
      using T = decltype(zero);
      GeneratedInput input;
      input.text(token);
      GeneratedSource source(input, 1);
      NoSink sink;
      console::Setup setup{nullptr, nullptr, false, console::ExponentDigits::three};
      setup.source = &source;
      setup.sink = &sink;
      console::attach(setup);
      T value{};
      const bool got = read(value);
      std::istringstream stream(token);
      stream.imbue(std::locale::classic());
      T extracted{};
      const bool want = static_cast<bool>(stream >> extracted);
      EXPECT_EQ(got, want) << "[" << token << "]";
      if (got && want) {
        EXPECT_EQ(bits(value), bits(extracted)) << "[" << token << "]";
      }
      numbers += got;
    };
    check(0.0f, [](float& v) { return console::read_single(v); });
    check(0.0, [](double& v) { return console::read_double(v); });
#if !defined(SCICALC_PORTABLE_EXTENDED) || !SCICALC_PORTABLE_EXTENDED
    check(0.0L, [](long double& v) { return console::read_extended(v); });
#endif
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_GT(numbers, 10000);
}

TEST(LongTokens, ExponentsPastTheRangeSaturate) {
  struct Case {
    std::string before;
    std::size_t zeros;
    std::string after;
    bool number;      // read as a number, or refused as out of range
    double value;
  };
  const Case cases[] = {
      {"1", 100000, "", false, 0},                   // 10^100000: too large
      {"0.", 100000, "1", true, 0},                  // 10^-100001: 0
      {"-0.", 100000, "1", true, -0.0},              // and -0
      {"1e", 100000, "400", false, 0},               // an exponent with 10^5 leading zeros
      {"1e-", 100000, "400", true, 0},
      {"1e99999999999999999999999", 0, "", false, 0},
      {"1e-99999999999999999999999", 0, "", true, 0},
      {"0", 100000, "e99999999999999999999999", true, 0},  // 0 whatever its exponent
      {"1", 100000, "e-100000", true, 1},             // and the point moved back
      {"0.", 100000, "1e100001", true, 1},
  };
  for (const Case& c : cases) {
    GeneratedInput input;
    input.text(c.before).run('0', c.zeros).text(c.after + " 7\n");
    GeneratedSource source(input);
    NoSink sink;
    console::Setup setup{nullptr, nullptr, false, console::ExponentDigits::three};
    setup.source = &source;
    setup.sink = &sink;
    console::attach(setup);
    double value = 12345;
    EXPECT_EQ(console::read_double(value), c.number) << c.before << " " << c.zeros << " " << c.after;
    if (c.number) {
      EXPECT_EQ(bits_of(value), bits_of(c.value)) << c.before << " " << c.zeros << " " << c.after;
      int after = 0;
      EXPECT_TRUE(console::read_int(after));
      EXPECT_EQ(after, 7);
    }
  }
}
