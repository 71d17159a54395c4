#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "geometry/geometry.h"
#include "geometry/matrix_io.h"
#include "kernel/work.h"
#include "precision/extended.h"

namespace {

// A shared order of 0 or less leaves every entry the empty sum +0, for which
// write_entry writes "Answer=0 ": the rows go out in large ready-made pieces.
void write_zero_block(int rows, int columns) {
  constexpr int kPiece = 4096;  // entries in one piece
  static const std::string piece = [] {
    std::string text;
    for (int j = 0; j < kPiece; ++j) text += "Answer=0 ";
    return text;
  }();
  const std::size_t entry = piece.size() / kPiece;
  // As many rows as typed: counted, and stopped between rows when asked.
  work::begin(rows);
  for (int i = 0; i < rows; ++i) {
    if (work::advance(i)) return;
    int left = columns;
    for (; left >= kPiece; left -= kPiece) console::write(piece);
    console::write(std::string_view(piece).substr(0, entry * static_cast<std::size_t>(left)));
    console::end_line();
  }
}

}  // namespace

void matrix_multiplication() {
  int r1, c1, r2, c2;
  console::write_line("Give order of matrix 1");
  if (!console::read_int(r1) || !console::read_int(c1)) return;
  console::write_line("Give order of matrix 2");
  if (!console::read_int(r2) || !console::read_int(c2)) return;
  if (c1 != r2) {
    console::write_line("Matrix multiplication not possible");
    return;
  }
  // Both matrices are read with no prompt at all.
  std::vector<double> first;
  std::vector<double> second;
  if (!read_elements(element_count(r1, c1), first)) return;
  if (!read_elements(element_count(r2, c2), second)) return;
  if (element_count(r1, c2) == 0) return;
  if (c1 <= 0) {
    write_zero_block(r1, c2);
    return;
  }
  // Each entry is summed as it is written. The rows done are published, and
  // a stop asked for ends the product between rows (kernel/work.h).
  work::begin(r1);
  for (long long i = 0; i < r1; ++i) {
    if (work::advance(i)) return;
    for (long long j = 0; j < c2; ++j) {
      double sum = 0.0;
      for (long long k = 0; k < c1; ++k) {
        sum = static_cast<double>(static_cast<extended>(sum) +
                                  static_cast<extended>(first[i * c1 + k]) * second[k * c2 + j]);
      }
      write_entry(sum);
    }
    console::end_line();
  }
}
