#ifndef SCICALC_PLATFORM_WINDOWS_CONSOLE_WINDOW_H
#define SCICALC_PLATFORM_WINDOWS_CONSOLE_WINDOW_H

#include <windows.h>

#include "console/console.h"

namespace platform {

// The window a console shows of its screen buffer, as the shared layout
// takes it: the visible window's size (srWindow, not the buffer's, which is
// often thousands of rows), and the cursor's row counted from the window's
// top, kept within the window (a cursor above it, as after clearing the
// buffer of a window scrolled down, is on its first row). All 0 for a window
// of no size.
console::Window window_from(const CONSOLE_SCREEN_BUFFER_INFO& info);

// The window of the console screen buffer `out` now; all 0 when it is no
// console.
console::Window console_window(HANDLE out);

}  // namespace platform

#endif
