#include "console/console.h"
#include "convert/convert.h"
#include "kernel/numeric.h"

namespace {

// Reads a whole number whose decimal digits stand for digits in `base` and
// writes its value. The sign rides on every remainder. At most ten digits of
// weight up to 16^9 are summed, so the 64-bit sum never overflows.
void decimal_digits_in_base(const char* prompt, double base) {
  console::write_line(prompt);
  int n;
  if (!console::read_int(n)) return;
  int q = n;
  long long sum = 0;
  for (int i = 0; i <= 100 && q != 0; ++i) {
    int r = q % 10;
    long long weight = static_cast<long long>(higher_power(base, static_cast<double>(i)));
    sum += r * weight;
    q = q / 10;
  }
  console::write("Answer: ");
  console::write_int(sum);
}

}  // namespace

void octal_to_deci() { decimal_digits_in_base("Give an octal number : ", 8.0); }

void hexadeci_to_deci() { decimal_digits_in_base("Give an hexadecimal number(0x is understood) : ", 16.0); }
