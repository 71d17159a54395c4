/*
 * Turns the console's screen buffer record into a window size and cursor row, with an empty Window
 * when the query fails.
 */
#include "platform/windows/console_window.h"

namespace platform {

console::Window window_from(const CONSOLE_SCREEN_BUFFER_INFO& info) {
  const int columns = info.srWindow.Right - info.srWindow.Left + 1;
  const int rows = info.srWindow.Bottom - info.srWindow.Top + 1;
  if (columns <= 0 || rows <= 0) return console::Window{};
  console::Window window;
  window.columns = columns;
  window.rows = rows;
  const int row = info.dwCursorPosition.Y - info.srWindow.Top;
  // With Top 10 and Bottom 34 there are 25 rows; a cursor at Y 40 gives 30, held to 24.
  window.cursor_row = row < 0 ? 0 : row >= rows ? rows - 1 : row;
  return window;
}

console::Window console_window(HANDLE out) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(out, &info)) return console::Window{};
  return window_from(info);
}

}  // namespace platform
