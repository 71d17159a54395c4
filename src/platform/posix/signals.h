#ifndef SCICALC_PLATFORM_POSIX_SIGNALS_H
#define SCICALC_PLATFORM_POSIX_SIGNALS_H

#include <signal.h>

// The terminal's settings and the signals that arrive at a terminal: Ctrl-C,
// the ending signals, Ctrl-Z and resizing.
namespace platform {

// Notes the terminal's settings on standard input, to be put back at every
// way out.
void save_terminal_settings();
// Puts back the settings noted, if any.
void restore_terminal_settings();

// Set while the line editor waits for a line: Ctrl-C then abandons the line;
// at any other time it asks the computation under way to stop (kernel/work.h).
extern volatile sig_atomic_t waiting_for_line;
// Ctrl-C arrived while a line was awaited.
extern volatile sig_atomic_t interrupt_noted;
// The window changed size.
extern volatile sig_atomic_t resized;
// The program was stopped (Ctrl-Z) and has been continued.
extern volatile sig_atomic_t continued;

// Catches Ctrl-C, the ending signals, Ctrl-Z, resizing and the progress
// note's timer (those that the parent has not ignored), and gives them back
// to their defaults.
void install_signal_handlers();
void reset_signal_handlers();

// True when the program has taken `signal_number` over (the parent did not
// have it ignored).
bool taken_over(int signal_number);

// True (once) when Ctrl-C abandoned the wait for a line.
bool take_interrupt();

}  // namespace platform

#endif
