/*
 * Holds the element counting, reading and entry printing shared by the matrix operations.
 */
#include "geometry/matrix_io.h"

#include "console/console.h"

long long element_count(int rows, int columns) {
  if (rows <= 0 || columns <= 0) return 0;
  // Widened before multiplying: 100000 x 100000 is 10^10, too large for a 32-bit int.
  return static_cast<long long>(rows) * columns;
}

bool read_elements(long long count, std::vector<double>& block) {
  for (long long i = 0; i < count; ++i) {
    double element;
    if (!console::read_double(element)) return false;
    block.push_back(element);
  }
  return true;
}

void write_entry(double value) {
  console::write("Answer=");
  console::write_double(value);
  console::write(" ");
}
