#ifndef SCICALC_GEOMETRY_MATRIX_IO_H
#define SCICALC_GEOMETRY_MATRIX_IO_H

#include <vector>

// Reading and writing of the matrices typed for menu item 15.

// The number of elements of a rows x columns matrix; 0 when either order is 0 or less.
long long element_count(int rows, int columns);

// Reads count elements row by row into block, which grows as each one is typed;
// false as soon as one is missing.
bool read_elements(long long count, std::vector<double>& block);

// One entry of a result matrix: "Answer=", the value and a blank.
void write_entry(double value);

#endif
