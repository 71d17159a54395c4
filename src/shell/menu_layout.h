#ifndef SCICALC_SHELL_MENU_LAYOUT_H
#define SCICALC_SHELL_MENU_LAYOUT_H

#include <string>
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

// What stands on the screen above the pass's menu.
enum class Above {
  // The banner, a wrong choice or a line abandoned with Ctrl-C, beneath no
  // whole menu: the pass shows every item, fitted where it can be.
  nothing_to_keep,
  // An operation's dialogue: its last answer stays in view with the question,
  // with the rows shortened where the whole menu has no room beneath it.
  answer,
  // A whole menu written since the screen was cleared and still all in view:
  // the question alone is asked again.
  menu,
};

// The text of one menu pass, from the line end that opens it to the line end
// after its prompt, laid out for the window it is read in (at a terminal;
// outside a window, a pipe or a file, always kPlainMenu): as always where the
// window has room for it beneath what is already on the screen; with its
// empty lines dropped, or its rows in two columns, where it has not; in a
// window narrower than the prompt with the prompt's margin shortened, so that
// no text is broken across rows. Where no whole menu fits beneath an answer,
// a short one: a line that says how to have the whole menu, and the prompt.
// The text stays valid for the rest of the run.
std::string_view menu_for(const console::Window& window, Above above);
// The same after an operation's dialogue.
std::string_view menu_for(const console::Window& window);

// The text the question alone is asked with (Above::menu) in `window`.
std::string_view prompt_for(const console::Window& window);

// The banner and the farewell lines (without their line end), as always, or
// with a margin narrowed to centre them where the window is too narrow.
std::string banner_for(const console::Window& window);
std::string farewell_for(const console::Window& window);

// The rows `text` takes in a window `columns` wide, written from the start
// of the cursor's row: every line at least one, long lines wrapped (none
// where there is no window, `columns` 0).
int rows_taken(std::string_view text, int columns);

#endif
