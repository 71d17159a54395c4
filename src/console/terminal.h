#ifndef SCICALC_CONSOLE_TERMINAL_H
#define SCICALC_CONSOLE_TERMINAL_H

namespace console {

// Runs `session` with the console bound to standard input and output, and
// returns its status. Where both are a terminal, lines are read through a
// line editor with this run's history, the screen is cleared by the
// terminal's own sequence, Ctrl-C while a line is awaited abandons it, and the
// terminal's settings are put back however the program ends. Elsewhere the
// descriptors are read and written as plain buffered streams.
int run_with_standard_streams(int (*session)());

}  // namespace console

#endif
