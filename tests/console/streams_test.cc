// Whole dialogues of reads through the console over input that arrives a
// few characters at a time, against the formatted extraction the console used
// to do on its own: the same values, the same "Wrong input"s and the same
// leftovers wherever the buffer's ends cut a token; and whole numbers written
// as the stream writes them.
#include <cstdint>
#include <istream>
#include <limits>
#include <locale>
#include <sstream>
#include <streambuf>
#include <string>

#include <gtest/gtest.h>

#include "console/stream_judge.h"

#include "console/random_token.h"
#include "console/console.h"

namespace {

#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED
constexpr int kKinds = 3;  // extended values are not long double there
#else
constexpr int kKinds = 4;
#endif

// A stream buffer that hands out its text a few characters at a time, so
// that tokens are cut at every place by the ends of what is buffered.
class TrickleBuf : public std::streambuf {
 public:
  TrickleBuf(std::string text, std::size_t step) : text_(std::move(text)), step_(step) {}

 protected:
  int_type underflow() override {
    if (at_ >= text_.size()) return traits_type::eof();
    std::size_t count = std::min(step_, text_.size() - at_);
    char* start = &text_[at_];
    setg(start, start, start + count);
    at_ += count;
    return traits_type::to_int_type(*start);
  }

 private:
  std::string text_;
  std::size_t step_;
  std::size_t at_ = 0;
};

enum class Kind { whole, single, real, extended };

// One read of the kind, through the console; what it gives, as text.
std::string console_read(Kind kind) {
  std::ostringstream seen;
  seen.precision(21);
  switch (kind) {
    case Kind::whole: {
      int v = 0;
      if (console::read_int(v)) seen << v;
      break;
    }
    case Kind::single: {
      float v = 0;
      if (console::read_single(v)) seen << v;
      break;
    }
    case Kind::real: {
      double v = 0;
      if (console::read_double(v)) seen << v;
      break;
    }
    case Kind::extended: {
      extended v = 0;
      if (console::read_extended(v)) seen << static_cast<long double>(v);
      break;
    }
  }
  return seen.str();
}

// The same read as the console used to make it: formatted extraction, and
// after a non-number "Wrong input" and the rest of the line dropped.
template <typename T>
std::string stream_read(std::istream& in, std::string& written, bool& ended) {
  T v{};
  std::ostringstream seen;
  seen.precision(21);
  if (in >> v) {
    seen << v;
  } else if (in.eof()) {
    ended = true;
  } else {
    written += "Wrong input\n";
    in.clear();
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  return seen.str();
}

std::string reference_read(Kind kind, std::istream& in, std::string& written, bool& ended) {
  switch (kind) {
    case Kind::whole: return stream_read<int>(in, written, ended);
    case Kind::single: return stream_read<float>(in, written, ended);
    case Kind::real: return stream_read<double>(in, written, ended);
    case Kind::extended: return stream_read<long double>(in, written, ended);
  }
  return "";
}

}  // namespace

TEST(StreamSource, DialoguesAgreeWithExtractionWhereverTheInputIsCut) {
  SKIP_WITHOUT_STREAM_JUDGE();
  std::uint64_t state = 0x2545f4914f6cdd1dULL;
  for (int round = 0; round < 400; ++round) {
    std::string input;
    for (int k = 0; k < 40; ++k) input += random_token(state);
    const std::size_t step = 1 + round % 9;
    TrickleBuf trickle(input, step);
    std::istream in(&trickle);
    std::ostringstream out;
    console::attach({&in, &out, false, console::ExponentDigits::three});
    std::istringstream reference(input);
    reference.imbue(std::locale::classic());
    std::string written;
    bool ended = false;
    for (int read = 0; read < 200 && !ended; ++read) {
      Kind kind = static_cast<Kind>((read + round) % kKinds);
      std::string got = console_read(kind);
      std::string expected = reference_read(kind, reference, written, ended);
      ASSERT_EQ(got, expected) << "round " << round << " read " << read << " input [" << input << "]";
      ASSERT_EQ(console::input_ended(), ended) << "round " << round << " read " << read;
      ASSERT_EQ(out.str(), written) << "round " << round << " read " << read;
    }
    ASSERT_TRUE(ended);
  }
}

TEST(StreamSink, WholeNumbersAsTheStreamWritesThem) {
  std::istringstream in;
  std::ostringstream out;
  console::attach({&in, &out, false, console::ExponentDigits::three});
  std::ostringstream expected;
  expected.imbue(std::locale::classic());
  for (long long v : {0LL, -1LL, 7LL, 1234567890123LL, std::numeric_limits<long long>::min(),
                      std::numeric_limits<long long>::max()}) {
    console::write_int(v);
    console::write(" ");
    expected << v << " ";
  }
  console::write_uint(std::numeric_limits<unsigned long long>::max());
  expected << std::numeric_limits<unsigned long long>::max();
  EXPECT_EQ(out.str(), expected.str());
}
