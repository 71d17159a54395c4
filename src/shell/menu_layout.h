#ifndef SCICALC_SHELL_MENU_LAYOUT_H
#define SCICALC_SHELL_MENU_LAYOUT_H

#include <string_view>

#include "console/console.h"

// The menu as always, and as written into a pipe or a file: the line end
// that opens the pass, then the four writes.
inline constexpr std::string_view kPlainMenu =
    "\n"
    "OPERATIONS THAT CAN BE PERFORMED\n"
    "\n"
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
    "\n"
    "21.Enter -1 to close the calculator\n"
    "                    ENTER THE OPERATION TO BE PERFORMED\n";

// The text of one menu pass, from the line end that opens it to the line end
// after its prompt, laid out for the window it is read in: as always where
// the window has room for it beneath what is already on the screen; with its
// empty lines dropped, or its rows in two columns, where it has not, so that
// the last answer stays in view. Outside a window (a pipe or a file), as always.
std::string_view menu_for(const console::Window& window);

// The rows `text` takes in a window `columns` wide, written from the start
// of the cursor's row: every line at least one, long lines wrapped.
int rows_taken(std::string_view text, int columns);

#endif
