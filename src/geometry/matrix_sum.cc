#include <vector>

#include "console/console.h"
#include "geometry/geometry.h"
#include "geometry/matrix_io.h"
#include "kernel/work.h"
#include "precision/extended.h"

namespace {

// The prompts and the sign that tell the sum from the difference.
struct Texts {
  const char* refusal;
  const char* prompt_a;
  const char* prompt_b;
  bool subtract;
};

// Reads two matrices of one order and writes their sum or difference.
void element_by_element(const Texts& texts) {
  int r1, c1, r2, c2;
  console::write_line("Give order of matrix 1");
  if (!console::read_int(r1) || !console::read_int(c1)) return;
  console::write_line("Give order of matrix 2");
  if (!console::read_int(r2) || !console::read_int(c2)) return;
  if (r1 != r2 || c1 != c2) {
    console::write_line(texts.refusal);
    return;
  }
  const long long count = element_count(r1, c1);
  std::vector<double> a;
  std::vector<double> b;
  console::write_line(texts.prompt_a);
  if (!read_elements(count, a)) return;
  console::write_line(texts.prompt_b);
  if (!read_elements(count, b)) return;
  if (count == 0) return;
  // The rows done are published, and a stop asked for ends the writing
  // between rows (kernel/work.h).
  long long at = 0;
  work::begin(r1);
  for (int i = 0; i < r1; ++i) {
    if (work::advance(i)) return;
    for (int j = 0; j < c1; ++j, ++at) {
      const extended x = a[at];
      write_entry(static_cast<double>(texts.subtract ? x - b[at] : x + b[at]));
    }
    console::end_line();
  }
}

}  // namespace

void matrix_addition() {
  element_by_element({"Addition not possible", "Enter matrix a", "Enter matrix b", false});
}

void matrix_subtraction() {
  element_by_element({"Subtraction not possible", "Give elements of matrix a(row wise)",
                      "Give elements of matrix b(row wise)", true});
}
