#ifndef SCICALC_TESTS_FUZZ_TYPED_INPUT_H
#define SCICALC_TESTS_FUZZ_TYPED_INPUT_H

#include <cstddef>
#include <string_view>

// The console input as formatted extraction of the C++ streams sees it, told
// apart from the program: which characters one read of a whole number or of a
// real takes, and whether it finds a number, a refused token or the end.
namespace fuzz {

class TypedInput {
 public:
  explicit TypedInput(std::string_view bytes) : bytes_(bytes) {}

  // What one read finds.
  enum class Got { number, refused, end };
  // The width of a real read.
  enum class Width { single_precision, double_precision, extended_precision };

  // Blanks, then a 32-bit whole number: an optional sign and decimal digits.
  Got whole(long long& value);
  // Blanks, then a real: sign, digits, one decimal point, an exponent.
  Got real(Width width, long double& value);
  // Drops what is left of the line, its line end included.
  void drop_line();

  // How many bytes the reads so far have taken, and how many there are.
  std::size_t taken() const { return at_; }
  std::size_t size() const { return bytes_.size(); }

 private:
  // Skips blanks and line ends; false when the input has ended.
  bool skip_blanks();
  // A failed read that ran into the end of the input is the end, not a refusal.
  Got failed(std::size_t stopped);

  std::string_view bytes_;
  std::size_t at_ = 0;
};

}  // namespace fuzz

#endif
