// Arbitrary bytes as the console input of the real menu loop. Every input must
// end with the farewell; the output is discarded, and only capped so that
// inputs which legitimately print without end (a product of huge orders over
// a shared order of 0) stop once enough has been written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "console/console.h"
#include "shell/menu.h"

namespace {

struct OutputCapped {};

// Keeps the last bytes written, and throws once the cap is passed.
class CappedBuf : public std::streambuf {
 public:
  explicit CappedBuf(std::size_t cap) : cap_(cap) {}
  const std::string& tail() const { return tail_; }

 protected:
  int_type overflow(int_type ch) override {
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
      char c = traits_type::to_char_type(ch);
      xsputn(&c, 1);
    }
    return traits_type::not_eof(ch);
  }
  std::streamsize xsputn(const char* data, std::streamsize count) override {
    written_ += static_cast<std::size_t>(count);
    if (written_ > cap_) throw OutputCapped{};
    tail_.append(data, static_cast<std::size_t>(count));
    if (tail_.size() > 4096) tail_.erase(0, tail_.size() - 256);
    return count;
  }

 private:
  std::size_t cap_;
  std::size_t written_ = 0;
  std::string tail_;
};

const std::string kFarewell = "                THANKS FOR USING CALCULATOR\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  CappedBuf buffer(std::size_t{8} << 20);
  std::ostream out(&buffer);
  out.exceptions(std::ios::badbit);
  console::attach({&in, &out, false, console::ExponentDigits::three});
  try {
    if (run_calculator() != 0) std::abort();
  } catch (const OutputCapped&) {
    return 0;
  }
  const std::string& tail = buffer.tail();
  if (tail.size() < kFarewell.size() || tail.compare(tail.size() - kFarewell.size(), kFarewell.size(), kFarewell) != 0) {
    std::abort();  // the session did not reach its farewell
  }
  return 0;
}
