// What the line editor is given for each key's escape sequence.
#include "platform/posix/key_sequences.h"

#include <string>

#include <gtest/gtest.h>

using platform::editor_keys;
using platform::sequence_complete;

TEST(KeySequences, BoundKeysPassModifiedWordKeysBecomeAltKeysAllOthersTypeNothing) {
  struct Case {
    const char* sequence;
    const char* keys;
  } cases[] = {
      // As the editor binds them.
      {"\x1b[D", "\x1b[D"}, {"\x1bOC", "\x1bOC"}, {"\x1b[A", "\x1b[A"}, {"\x1b[H", "\x1b[H"},
      {"\x1bOF", "\x1bOF"}, {"\x1b[3~", "\x1b[3~"}, {"\x1b[1~", "\x1b[1~"}, {"\x1b[4~", "\x1b[4~"},
      {"\x1b" "b", "\x1b" "b"}, {"\x1b\x7f", "\x1b\x7f"},
      // Ctrl-, Alt- and Ctrl-Alt-Left and -Right: a word back or on.
      {"\x1b[1;5D", "\x1b" "b"}, {"\x1b[1;3D", "\x1b" "b"}, {"\x1b[1;7D", "\x1b" "b"},
      {"\x1b[1;5C", "\x1b" "f"}, {"\x1b[1;3C", "\x1b" "f"}, {"\x1b[5D", "\x1b" "b"},
      {"\x1bOd", "\x1b" "b"}, {"\x1bOc", "\x1b" "f"},          // rxvt
      {"\x1b\x1b[D", "\x1b" "b"}, {"\x1b\x1b[C", "\x1b" "f"},  // Alt as an Esc before the key
      // Ctrl- and Alt-Delete: the word after the cursor.
      {"\x1b[3;5~", "\x1b" "d"}, {"\x1b[3;3~", "\x1b" "d"},
      // Nothing: PageUp, PageDown, Insert, function keys, Shift and other modifiers.
      {"\x1b[5~", ""}, {"\x1b[6~", ""}, {"\x1b[2~", ""}, {"\x1bOP", ""}, {"\x1b[15~", ""},
      {"\x1b[24~", ""}, {"\x1b[[A", ""}, {"\x1b[1;2D", ""}, {"\x1b[1;6C", ""}, {"\x1b[1;5A", ""},
      {"\x1b[1;5H", ""}, {"\x1b[3;2~", ""}, {"\x1b[200~", ""}, {"\x1b[", ""}, {"\x1b", ""},
      {"\x1b\x1b", ""}, {"\x1b\x1b[5~", ""}, {"\x1b[?1;2c", ""},
  };
  for (const Case& c : cases) {
    std::string sequence = c.sequence;
    EXPECT_EQ(editor_keys(sequence), c.keys) << "ESC" << sequence.substr(1);
    if (sequence.size() > 2) {
      EXPECT_TRUE(sequence_complete(sequence)) << "ESC" << sequence.substr(1);
      // Without its last byte it waits for more.
      EXPECT_FALSE(sequence_complete(sequence.substr(0, sequence.size() - 1))) << "ESC" << sequence.substr(1);
    }
  }
}
