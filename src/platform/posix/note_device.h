#ifndef SCICALC_PLATFORM_POSIX_NOTE_DEVICE_H
#define SCICALC_PLATFORM_POSIX_NOTE_DEVICE_H

#include "console/progress_note.h"

namespace platform {

// The progress note's way out at a terminal: standard error, and an interval
// timer whose SIGALRM calls console::on_progress_tick (signals.h).
console::NoteDevice terminal_note_device();

}  // namespace platform

#endif
