/*
 * Picks the roomiest of three menu texts that still leaves the last answer visible. The choice
 * rests on counting the rows a text takes once long lines wrap, added to the row the cursor is
 * already on. The texts are tried from tallest to shortest, so their order matters.
 */
#include "shell/menu_layout.h"

namespace {

// The same lines without the empty ones inside the menu.
constexpr std::string_view kMenuWithoutGaps =
    "\n"
    "OPERATIONS THAT CAN BE PERFORMED\n"
    "1.HELP\n"
    "2.Standard calculations\n"
    "3.Logarithmic\n"
    "4.Exponential\n"
    "5.Factorial\n"
    "6.Trigonometric\n"
    "7.Inverse trigonometric\n"
    "8.Integration\n"
    "9.Differentiation\n"
    "10.Quadratic equations\n"
    "11.Higher power of any no.\n"
    "12.Conversion of c-digits\n"
    "13.Conversion of units\n"
    "14.Physical constants\n"
    "15.Operation on Matrices\n"
    "16.Conversion of coordinates\n"
    "17.Operations on vectors\n"
    "18.Operations on complex numbers\n"
    "19.Square root\n"
    "20.Equation of plane\n"
    "21.Enter -1 to close the calculator\n"
    "                    ENTER THE OPERATION TO BE PERFORMED\n";

// Rows 1 to 10 beside rows 11 to 20, for a window at least kTwoColumnsWidth wide.
constexpr std::string_view kMenuInTwoColumns =
    "\n"
    "OPERATIONS THAT CAN BE PERFORMED\n"
    "1.HELP                      11.Higher power of any no.\n"
    "2.Standard calculations     12.Conversion of c-digits\n"
    "3.Logarithmic               13.Conversion of units\n"
    "4.Exponential               14.Physical constants\n"
    "5.Factorial                 15.Operation on Matrices\n"
    "6.Trigonometric             16.Conversion of coordinates\n"
    "7.Inverse trigonometric     17.Operations on vectors\n"
    "8.Integration               18.Operations on complex numbers\n"
    "9.Differentiation           19.Square root\n"
    "10.Quadratic equations      20.Equation of plane\n"
    "21.Enter -1 to close the calculator\n"
    "                    ENTER THE OPERATION TO BE PERFORMED\n";
// The widest line: a left column padded to 28 characters plus the 32 of row 18, so at this width
// nothing wraps.
constexpr int kTwoColumnsWidth = 60;

}  // namespace

// Needs columns above 0, because it divides by it. A text that ends in a line end counts one more
// row, the empty one the cursor lands on.
int rows_taken(std::string_view text, int columns) {
  int rows = 0;
  for (;;) {
    std::size_t line_end = text.find('\n');
    std::size_t length = line_end == std::string_view::npos ? text.size() : line_end;
    // Rounds up: the 55 characters of the prompt line in 40 columns give (55 + 39) / 40 = 2 rows.
    rows += length == 0 ? 1 : static_cast<int>((length + columns - 1) / columns);
    if (line_end == std::string_view::npos) return rows;
    text.remove_prefix(line_end + 1);
  }
}

std::string_view menu_for(const console::Window& window) {
  if (window.rows <= 0 || window.columns <= 0) return kPlainMenu;
  const bool two_columns = window.columns >= kTwoColumnsWidth;
  // The rows from the cursor's to the one the choice is typed on.
  auto fits = [&](std::string_view menu) { return window.cursor_row + rows_taken(menu, window.columns) <= window.rows; };
  if (fits(kPlainMenu)) return kPlainMenu;
  if (fits(kMenuWithoutGaps)) return kMenuWithoutGaps;
  // The last resort is not measured. At 80 columns the three texts take 27, 25 and 15 rows.
  return two_columns ? kMenuInTwoColumns : kMenuWithoutGaps;
}
