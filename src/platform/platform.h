#ifndef SCICALC_PLATFORM_PLATFORM_H
#define SCICALC_PLATFORM_PLATFORM_H

// What differs between the systems the program runs on: how standard input
// and output are read and written and their failures told, whether a person
// is at a terminal, line input there, Ctrl-C and the other signals, and
// clearing. The build takes one folder beside this header (posix or windows);
// main is its only caller.
namespace platform {

// Runs `session` with the console bound to standard input and output, and
// returns its status. Where both are a terminal (a console), lines are read
// with the system's line editing and this run's history, the screen is
// cleared by the terminal itself, Ctrl-C while a line is awaited abandons it
// and while a computation runs stops it (kernel/work.h), a computation that
// takes more than a second says so on standard error, the console learns the
// window's size, and the terminal's settings are put back however the
// program ends.
// Elsewhere the two are read and written as plain buffered streams, and
// nothing is cleared or set up.
int run_with_standard_streams(int (*session)());

}  // namespace platform

#endif
