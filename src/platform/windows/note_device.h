#ifndef SCICALC_PLATFORM_WINDOWS_NOTE_DEVICE_H
#define SCICALC_PLATFORM_WINDOWS_NOTE_DEVICE_H

#include <windows.h>

#include "console/progress_note.h"

namespace platform {

// The progress note's way out at a console: the console's error stream
// `err`, and a timer of the default timer queue, whose thread calls
// console::on_progress_tick.
console::NoteDevice console_note_device(HANDLE err);

}  // namespace platform

#endif
