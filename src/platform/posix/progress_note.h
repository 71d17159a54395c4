#ifndef SCICALC_PLATFORM_POSIX_PROGRESS_NOTE_H
#define SCICALC_PLATFORM_POSIX_PROGRESS_NOTE_H

// The note that a computation is under way, on its own line of the terminal:
// written to standard error by an interval timer's signal from about a second
// into the computation, a few times a second, and erased before anything else
// is written, so that the screen reads as if it had never been there. Only
// when standard error is the terminal the dialogue is read at.
namespace platform {

// Lets the note be written (once, when the session starts at a terminal).
void enable_progress_note();

// A line has been read: the computation it asks for starts, with the cursor
// at the start of an empty line. The note is at most `columns` - 1 wide.
void start_computing(int columns);

// The computation waits for input or the session ends: no more notes.
void stop_computing();

// Erases the note if it is shown and keeps it away while output is written;
// `at_line_start` tells where that output leaves the cursor.
void before_output();
void after_output(bool at_line_start);

// Writes the note (the SIGALRM handler).
void on_progress_tick();

}  // namespace platform

#endif
