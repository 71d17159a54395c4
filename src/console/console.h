#ifndef SCICALC_CONSOLE_CONSOLE_H
#define SCICALC_CONSOLE_CONSOLE_H

#include <csignal>
#include <iosfwd>
#include <string_view>

#include "console/format.h"

// The one place that reads, writes, formats numbers and clears the screen.
// Operations talk to the user only through these functions.
namespace console {

class Source;
class Sink;
struct Window;

// Gives the text to write for `window`: the first time with `redrawn` false,
// and again, with `redrawn` true, each time the question is drawn afresh on a
// cleared screen (Ctrl-L, a change of the window's size).
using Layout = std::string_view (*)(const Window& window, bool redrawn);

// The window a person reads: its size in character cells, and the row the
// cursor stands on, counted from the top of what has been written since the
// screen was last cleared (at most rows - 1). All 0 where nobody reads one.
struct Window {
  int columns = 0;
  int rows = 0;
  int cursor_row = 0;
};

// Where the dialogue goes: the streams, whether a person reads them at a
// terminal, and how exponents are written.
struct Setup {
  std::istream* in;
  std::ostream* out;
  bool terminal;
  ExponentDigits exponent_digits;
  // What clears the screen of that terminal (empty: the terminal cannot).
  const char* clear_text = "\x1b[H\x1b[2J";
  // Asked when the input reports its end: true (once) when the wait for a
  // line was interrupted by Ctrl-C instead. Null where that cannot happen.
  bool (*take_interrupt)() = nullptr;
  // The console's own buffers (console/channel.h), used in place of the
  // streams when given: the program's descriptors need no C++ stream.
  Source* source = nullptr;
  Sink* sink = nullptr;
  // Clears the screen by other means than text, after clear_text and the
  // output before it have been sent on (a console that takes no sequences).
  // Null where writing clear_text is enough.
  void (*clear_screen)() = nullptr;
  // Set by the platform when Ctrl-C asks the operation under way to stop
  // (null where that cannot happen): while it is set, reads find no number
  // and write nothing, as after an interrupted wait for a line.
  const volatile std::sig_atomic_t* stop = nullptr;
  // Forgets a stop: drops the output not yet sent on and clears *stop.
  void (*resume)() = nullptr;
  // The window at this moment, after the output before it has been sent on;
  // null where nobody reads one.
  Window (*window)() = nullptr;
  // Called, with all output before it sent on, when the text written next,
  // up to the next read, is `layout`'s: the platform asks `layout` for it
  // again where it draws the question afresh. Null where it never does.
  void (*fitted)(Layout layout) = nullptr;
};

// Binds the console to the given streams or buffers and forgets any earlier
// end of input.
void attach(const Setup& setup);

// Writes text exactly as given.
void write(std::string_view text);
// Writes a line end.
void end_line();
// Writes text followed by a line end.
void write_line(std::string_view text);

// Numbers in the default six-digit format; single precision is widened to double.
void write_single(float value);
void write_double(double value);
void write_extended(extended value);
// Whole numbers with all their digits.
void write_int(long long value);
void write_uint(unsigned long long value);

// Writes the text `layout` gives for the window now (all 0 into a pipe or a
// file), laid out again for the window of the moment where the platform draws
// the question afresh before the next read.
void write_fitted(Layout layout);

// Clears the screen of a terminal, and sends the output on at once, so that
// what follows starts a line; writes nothing to a pipe or a file.
void clear();

// Dialogue reads. Each skips blanks and line ends and reads one number. When no
// number is found it writes "Wrong input" (unless the input has ended), drops the
// rest of the input line and returns false: the caller ends its dialogue there.
bool read_int(int& value);
bool read_single(float& value);
bool read_double(double& value);
bool read_extended(extended& value);

// The menu's read: a non-number reads as 0 and the rest of its line is dropped.
// Returns false only when the input has ended.
bool read_choice(int& value);

// True when the last read was abandoned by Ctrl-C at a terminal: a dialogue
// read then returns false without a message, the menu's read reads 0.
bool interrupted();

// True once a read has met the end of the input.
bool input_ended();

// Called when an operation has returned to the menu, and when the menu's
// read was interrupted (Ctrl-C may have come after the operation returned).
// When Ctrl-C stopped the operation,
// what it wrote that is not yet on the screen and the rest of the input line
// read ahead are dropped, and one line says that the computation was
// interrupted.
void finish_operation();

// True when a person reads the dialogue at a terminal.
bool at_terminal();

// The window the dialogue is read in (all 0 into a pipe or a file).
Window window();

}  // namespace console

#endif
