#ifndef SCICALC_PLATFORM_WINDOWS_CONSOLE_MODE_H
#define SCICALC_PLATFORM_WINDOWS_CONSOLE_MODE_H

#include <windows.h>

// The console: whether a handle is one, the modes the program sets for its
// run and puts back, and the two ways of clearing it.
namespace platform {

// True when `handle` is a console: it has a console mode. The NUL device and
// serial ports are character devices too, and are not.
bool is_console(HANDLE handle);

// The sequence that clears a console with virtual-terminal processing, as
// "cls" does: the cursor home, the screen and what has scrolled off it erased.
extern const char kClearSequence[];

// Notes the modes of the console input and output, then sets line input with
// echo and Ctrl-C processing, and virtual-terminal processing of the output;
// true when the output takes sequences, false when the console cannot.
bool set_console_modes(HANDLE in, HANDLE out);
// Puts back the modes noted, if any; safe from any thread, at every way out.
void restore_console_modes();

// How the console is cleared: by writing `text` (virtual-terminal sequences,
// where the console takes them), then by `call`, which fills the screen
// buffer with blanks through the console functions, moves the cursor home
// and the window to the top. The call after the sequences leaves the
// console's own record of the cursor at home where the console hands the
// sequences on to a terminal without following them itself (Wine's, in a
// terminal), so that the window's rows are counted from there.
struct Clearing {
  const char* text;
  void (*call)();
};
Clearing clearing_for(bool takes_sequences);

// Clears the console on standard output through the screen buffer functions.
void clear_screen_buffer();

}  // namespace platform

#endif
