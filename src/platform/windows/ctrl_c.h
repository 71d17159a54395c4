#ifndef SCICALC_PLATFORM_WINDOWS_CTRL_C_H
#define SCICALC_PLATFORM_WINDOWS_CTRL_C_H

#include <windows.h>

// Ctrl-C and the console's other events (Ctrl-Break, closing the window,
// logging off, shutting down), handled as a POSIX terminal's signals are.
//
// The rules of a console, which the system keeps and the program builds on:
// - The handler runs on a thread of its own that the system starts for each
//   event, at any time, before or after the read the key cut short returns.
// - At a console of Windows, Ctrl-C (and Ctrl-Break) while ReadConsoleW waits
//   for a line in line mode with processed input ends that read at once: it
//   succeeds with no characters and the last error ERROR_OPERATION_ABORTED
//   (some versions make it fail with that error). The line being typed is
//   gone; keys typed after it stay in the console's input for the next read.
// - A console that does not end the read (Wine's) drops the line being typed
//   and goes on waiting for the next one. The handler then ends that wait by
//   an Enter key of its own, put into the console's input after the keys
//   already there, so that the dialogue is abandoned at once and no later
//   line is lost.
// - ReadFile on a console (where only one end is a console) is ended the same
//   way, with nothing read, which must not be taken for the end of the input.
// - A handler that returns FALSE, or none at all, lets the system end the
//   process; Windows does so with STATUS_CONTROL_C_EXIT, while Wine's own
//   default ends it with status 0, which would read as success.
namespace platform {

// What Ctrl-C does.
enum class CtrlC {
  abandon_line,       // the line awaited is dropped: a dialogue ends, the menu is shown again
  stop_computation,   // the operation under way stops and the menu comes again
  end_program,        // not at a console: the program ends with STATUS_CONTROL_C_EXIT
};

// What Ctrl-C does in a session at a console (both ends one) or not, while a
// line is, or is not, awaited; not awaited means during a computation or
// while output is written. At a console the program carries on, as at a
// POSIX terminal.
CtrlC ctrl_c_action(bool at_console, bool waiting_for_line);

// How long the handler gives a read that Ctrl-C cut short to return before
// it ends the wait itself, and how long a read that came back with nothing
// waits for the handler to have run.
constexpr DWORD kReadEndsWithinMs = 150;
constexpr DWORD kHandlerRunsWithinMs = 500;

// True when the handler, having noted Ctrl-C during a wait for a line, must
// end that wait itself: the read has not returned in kReadEndsWithinMs and
// the line is still awaited.
bool must_end_wait(bool read_returned, bool still_waiting);

// Installs the handler of a session at a console, whose input is `console_in`,
// and takes it away again.
void install_ctrl_handler(HANDLE console_in);
void remove_ctrl_handler();

// Installs the handler of a session that is not at a console: Ctrl-C and
// Ctrl-Break end the program at once with STATUS_CONTROL_C_EXIT, whatever
// the system's default.
void install_ending_ctrl_handler();
// After a read of a console that gave nothing (only one end a console):
// when Ctrl-C cut it short, never returns, as the handler is ending the
// program; otherwise returns, and the nothing read is the end of the input.
void await_ending_ctrl_c();

// Marks the wait for a line, during which Ctrl-C abandons the line.
void begin_line_wait();
// Ends that wait. After a read that Ctrl-C may have cut short, waits (at most
// kHandlerRunsWithinMs) for the handler, so that the Ctrl-C is taken as the
// line's.
void end_line_wait(bool read_cut_short);

// True when Ctrl-C has abandoned the wait for a line and it is not yet taken.
bool interrupt_pending();
// Notes that Ctrl-C abandoned the wait (a read cut short before the handler ran).
void note_interrupt();
// True (once) when Ctrl-C abandoned the wait for a line.
bool take_interrupt();

}  // namespace platform

#endif
