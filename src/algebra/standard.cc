#include <cstdint>

#include "algebra/algebra.h"
#include "console/console.h"
#include "precision/extended.h"

namespace {

// n! / (n - m)! for 0 <= m < n, exactly; false when it does not fit 64 bits.
bool permutations(std::uint64_t n, std::uint64_t m, std::uint64_t& answer) {
  std::uint64_t product = 1;
  for (std::uint64_t factor = n; factor > n - m; --factor) {
    if (__builtin_mul_overflow(product, factor, &product)) return false;
  }
  answer = product;
  return true;
}

// n! / (m! (n - m)!) for 0 <= m < n, exactly; false when it does not fit 64
// bits. The partial products C(n, 0), C(n, 1), ... grow up to the answer, so
// each one fits whenever the answer does.
bool combinations(std::uint64_t n, std::uint64_t m, std::uint64_t& answer) {
  std::uint64_t k = m < n - m ? m : n - m;
  unsigned __int128 c = 1;
  for (std::uint64_t i = 0; i < k; ++i) {
    c = c * (n - i) / (i + 1);
    if (c > UINT64_MAX) return false;
  }
  answer = static_cast<std::uint64_t>(c);
  return true;
}

void two_reals(const char* label, char operation) {
  console::write_line(operation == '/' ? "Enter 2 number(divisor,dividend)" : "Enter 2 number");
  double a;
  double b;
  if (!console::read_double(a) || !console::read_double(b)) return;
  extended x = a;
  extended y = b;
  double result;
  switch (operation) {
    case '+': result = static_cast<double>(x + y); break;
    case '-': result = static_cast<double>(x - y); break;
    case '*': result = static_cast<double>(x * y); break;
    default: result = static_cast<double>(y / x); break;  // dividend / divisor
  }
  console::write(label);
  console::write_double(result);
  console::end_line();
}

// Rows 5 and 6: whole numbers n > m >= 0; an answer too large to hold is refused.
void two_whole(bool permutation) {
  console::write_line(permutation ? "Enter 2 number(nPm)[n>m]" : "Enter 2 number(nCm)[n>m]");
  int n;
  int m;
  if (!console::read_int(n) || !console::read_int(m)) return;
  std::uint64_t answer = 0;
  bool fits = n > m && m >= 0 &&
              (permutation ? permutations(static_cast<std::uint64_t>(n), static_cast<std::uint64_t>(m), answer)
                           : combinations(static_cast<std::uint64_t>(n), static_cast<std::uint64_t>(m), answer));
  if (!fits) {
    console::write_line("Wrong input");
    return;
  }
  if (permutation) {
    console::write("answer=");
    console::write_uint(answer);
  } else {
    console::write("Answer=");
    console::write_double(static_cast<double>(answer));
  }
  console::end_line();
}

}  // namespace

void standard_calculations() {
  console::write_line("1.Addition");
  console::write_line("2.Subtraction");
  console::write_line("3.Multiplication");
  console::write_line("4.Division");
  console::write_line("5.Permutation");
  console::write_line("6.Combination");
  console::write("Enter the operation to be performed");
  int row;
  if (!console::read_int(row)) return;
  console::clear();
  switch (row) {
    case 1: two_reals("Sum is=", '+'); break;
    case 2: two_reals("Difference is=", '-'); break;
    case 3: two_reals("Product is=", '*'); break;
    case 4: two_reals("Quotient is=", '/'); break;
    case 5: two_whole(true); break;
    case 6: two_whole(false); break;
    default: break;
  }
}
