/*
 * Switches a console's input and output to the modes a session needs and back, and clears its
 * screen. The handles and their earlier modes sit in file-level variables behind one flag, so a
 * restore with nothing saved, or a second one, does nothing.
 */
#include "platform/windows/console_mode.h"

namespace platform {

namespace {

HANDLE console_in = nullptr;
HANDLE console_out = nullptr;
DWORD saved_in_mode = 0;
DWORD saved_out_mode = 0;
volatile LONG modes_saved = 0;

}  // namespace

const char kClearSequence[] = "\x1b[H\x1b[2J\x1b[3J";

bool is_console(HANDLE handle) {
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

bool set_console_modes(HANDLE in, HANDLE out) {
  if (!GetConsoleMode(in, &saved_in_mode) || !GetConsoleMode(out, &saved_out_mode)) return false;
  console_in = in;
  console_out = out;
  // Raised once both handles and modes are stored but before either mode changes, so a restore
  // from the Ctrl-C handler's thread finds complete values.
  InterlockedExchange(&modes_saved, 1);
  SetConsoleMode(in, saved_in_mode | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT);
  return SetConsoleMode(out, saved_out_mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

void restore_console_modes() {
  // The exchange lets just one of two threads arriving together do the restore.
  if (InterlockedExchange(&modes_saved, 0) == 0) return;
  SetConsoleMode(console_in, saved_in_mode);
  SetConsoleMode(console_out, saved_out_mode);
}

Clearing clearing_for(bool takes_sequences) {
  return {takes_sequences ? kClearSequence : "", clear_screen_buffer};
}

void clear_screen_buffer() {
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(out, &info)) return;
  const COORD home = {0, 0};
  // Counts the whole buffer, not the visible window: 80 columns by 300 rows give 24000 cells.
  const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
  DWORD done = 0;
  FillConsoleOutputCharacterW(out, L' ', cells, home, &done);
  FillConsoleOutputAttribute(out, info.wAttributes, cells, home, &done);
  SetConsoleCursorPosition(out, home);
  // The window back at the top of the buffer, where the cursor now is.
  SMALL_RECT top = {0, 0, static_cast<SHORT>(info.srWindow.Right - info.srWindow.Left),
                    static_cast<SHORT>(info.srWindow.Bottom - info.srWindow.Top)};
  // TRUE makes the rectangle absolute. Its edges are inclusive, so plain differences keep the
  // size: rows 5 to 29 become 0 to 24.
  SetConsoleWindowInfo(out, TRUE, &top);
}

}  // namespace platform
