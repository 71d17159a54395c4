#ifndef SCICALC_PLATFORM_POSIX_KEY_SEQUENCES_H
#define SCICALC_PLATFORM_POSIX_KEY_SEQUENCES_H

#include <string>
#include <string_view>

namespace platform {

// How the bytes of one escape sequence (a key, from its ESC on) are given to
// the line editor: as they are where it binds them (the arrows, Home, End,
// Delete, Alt and a character); as the Alt key it binds for the same action
// where the key is Ctrl- or Alt-Left or -Right (a word back or on) or Ctrl-
// or Alt-Delete (the word after the cursor deleted); and as nothing for every
// other key (PageUp, Insert, the function keys, Shift- and other modified
// keys), so that no key ever types part of its sequence.
std::string editor_keys(std::string_view sequence);

// True when `sequence` (from its ESC on) is a whole sequence; false while a
// terminal would send more bytes of it.
bool sequence_complete(std::string_view sequence);

}  // namespace platform

#endif
