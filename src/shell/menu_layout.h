#ifndef SCICALC_SHELL_MENU_LAYOUT_H
#define SCICALC_SHELL_MENU_LAYOUT_H

#include <string_view>

#include "console/console.h"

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
