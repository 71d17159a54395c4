// The window the shared menu layout is given at a console: the visible part
// of the screen buffer, and the cursor's row within it.
#include "platform/windows/console_window.h"

#include <windows.h>

#include <gtest/gtest.h>

TEST(WindowsConsoleWindow, TheVisibleWindowNotTheBuffer) {
  struct Case {
    const char* name;
    COORD buffer;
    SMALL_RECT window;  // left, top, right, bottom: inclusive
    COORD cursor;
    int columns, rows, cursor_row;
  } cases[] = {
      {"a fresh legacy window", {80, 9001}, {0, 0, 79, 24}, {0, 0}, 80, 25, 0},
      {"three lines written", {80, 9001}, {0, 0, 79, 24}, {0, 3}, 80, 25, 3},
      {"scrolled down the buffer", {120, 9001}, {0, 500, 119, 529}, {0, 529}, 120, 30, 29},
      {"scrolled sideways", {200, 300}, {40, 10, 119, 33}, {5, 20}, 80, 24, 10},
      // A cursor outside the window counts on its first or its last row.
      {"cursor above the window", {80, 9001}, {0, 40, 79, 64}, {0, 0}, 80, 25, 0},
      {"cursor below the window", {80, 9001}, {0, 0, 79, 24}, {0, 90}, 80, 25, 24},
      {"a window of no size", {80, 25}, {0, 0, -1, -1}, {0, 0}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    info.dwSize = c.buffer;
    info.srWindow = c.window;
    info.dwCursorPosition = c.cursor;
    info.dwMaximumWindowSize = c.buffer;
    const console::Window window = platform::window_from(info);
    EXPECT_EQ(window.columns, c.columns) << c.name;
    EXPECT_EQ(window.rows, c.rows) << c.name;
    EXPECT_EQ(window.cursor_row, c.cursor_row) << c.name;
  }
}

TEST(WindowsConsoleWindow, NoConsoleNoWindow) {
  HANDLE read = nullptr;
  HANDLE write = nullptr;
  ASSERT_TRUE(CreatePipe(&read, &write, nullptr, 0));
  for (HANDLE handle : {write, INVALID_HANDLE_VALUE}) {
    const console::Window window = platform::console_window(handle);
    EXPECT_EQ(window.columns, 0);
    EXPECT_EQ(window.rows, 0);
  }
  CloseHandle(read);
  CloseHandle(write);
}
