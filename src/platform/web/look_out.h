#ifndef SCICALC_PLATFORM_WEB_LOOK_OUT_H
#define SCICALC_PLATFORM_WEB_LOOK_OUT_H

#include "console/progress_note.h"

// WebAssembly has no signals and the program no other thread: nothing can
// interrupt a computation. So the computation looks out itself, between its
// blocks of work (work::look_out): for a Ctrl-C pressed, which asks it to
// stop, and at the clock, for the progress note's ticks.
namespace platform {

// The progress note's way out at the page's terminal: standard error, and a
// timer that the look-out reads.
console::NoteDevice screen_note_device();

// What work::look_out calls.
void look_out();

}  // namespace platform

#endif
