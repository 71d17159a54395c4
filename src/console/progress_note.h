#ifndef SCICALC_CONSOLE_PROGRESS_NOTE_H
#define SCICALC_CONSOLE_PROGRESS_NOTE_H

// The note that a computation is under way, on its own line of the terminal:
// "Computing... 42% (Ctrl-C stops it)", written to the console's error stream
// from about a second into the computation, a few times a second, and erased
// before anything else is written, so that the screen reads as if it had never
// been there. The platform gives the bytes' way out and a timer that calls
// on_progress_tick; the tick is safe in a signal handler and from another
// thread, as every call here is lock-free.
namespace console {

// What the platform lends the note.
struct NoteDevice {
  // Writes all of the `size` bytes at `data` to the console's error stream;
  // safe in a signal handler and from another thread.
  void (*write)(const char* data, int size) = nullptr;
  // Starts the timer: on_progress_tick after `first_ms`, then every `every_ms`.
  void (*start_timer)(int first_ms, int every_ms) = nullptr;
  // Stops the timer; a tick already under way may still run.
  void (*stop_timer)() = nullptr;
};

// Lets the note be written through `device` (once, when the session starts at
// a terminal whose error stream is the same terminal).
void enable_progress_note(const NoteDevice& device);
// No note any more, as before enable_progress_note.
void disable_progress_note();

// A line has been read: the computation it asks for starts, with the cursor
// at the start of an empty line. The note is at most `columns` - 1 wide.
void start_computing(int columns);

// The computation waits for input or the session ends: no more notes, and
// the one shown is erased.
void stop_computing();

// Erases the note if it is shown and keeps it away while output is written;
// `at_line_start` tells where that output leaves the cursor.
void before_output();
void after_output(bool at_line_start);

// Writes the note, or writes it again with the share done now (the timer's).
void on_progress_tick();

}  // namespace console

#endif
