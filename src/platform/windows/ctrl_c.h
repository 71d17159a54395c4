#ifndef SCICALC_PLATFORM_WINDOWS_CTRL_C_H
#define SCICALC_PLATFORM_WINDOWS_CTRL_C_H

// Ctrl-C and the console's other events (Ctrl-Break, closing the window,
// logging off, shutting down), handled as a POSIX terminal's signals are.
namespace platform {

// What Ctrl-C does.
enum class CtrlC {
  abandon_line,       // the line awaited is dropped: a dialogue ends, the menu is shown again
  stop_computation,   // the operation under way stops and the menu comes again
};

// What Ctrl-C does while a line is, or is not, awaited; not awaited means
// during a computation or while output is written. Either way the program
// carries on, as at a POSIX terminal.
CtrlC ctrl_c_action(bool waiting_for_line);

// Installs the handler and takes it away again.
void install_ctrl_handler();
void remove_ctrl_handler();

// Marks the wait for a line, during which Ctrl-C abandons the line.
void begin_line_wait();
// Ends that wait. After a read that Ctrl-C cut short, waits (briefly) for the
// handler, which the system runs on a thread of its own and may run after
// the read has returned, so that the Ctrl-C is taken as the line's.
void end_line_wait(bool read_cut_short);

// True when Ctrl-C has abandoned the wait for a line and it is not yet taken.
bool interrupt_pending();
// Notes that Ctrl-C abandoned the wait (a read cut short before the handler ran).
void note_interrupt();
// True (once) when Ctrl-C abandoned the wait for a line.
bool take_interrupt();

}  // namespace platform

#endif
