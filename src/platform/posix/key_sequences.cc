#include "platform/posix/key_sequences.h"

namespace platform {

namespace {

constexpr char kEsc = '\x1b';

// Ctrl, Alt or both, without Shift: the modifier parameter's values 3, 5, 7.
bool word_modifier(int modifier) { return modifier == 3 || modifier == 5 || modifier == 7; }

// The parameters of a control sequence "ESC [ p1 ; p2 final": p1 and p2
// (0 where absent); false when they are not digits and semicolons.
bool parameters(std::string_view body, int& first, int& second) {
  first = second = 0;
  int* into = &first;
  for (char c : body) {
    if (c >= '0' && c <= '9') {
      *into = *into * 10 + (c - '0');
      if (*into > 1000) return false;
    } else if (c == ';' && into == &first) {
      into = &second;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

bool sequence_complete(std::string_view s) {
  if (s.size() < 2) return false;
  std::size_t at = 1;
  if (s[at] == kEsc) {  // Alt with a key's sequence
    if (s.size() < 3) return false;
    if (s[2] != '[' && s[2] != 'O') return true;
    ++at;
  }
  const char kind = s[at];
  if (kind != '[' && kind != 'O') return true;  // Alt and one character
  std::size_t i = at + 1;
  if (kind == '[' && i < s.size() && s[i] == '[') {  // the Linux console's F1 to F5: ESC [ [ A
    return s.size() > i + 1;
  }
  for (; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x40 && c <= 0x7e) return true;  // the final byte
    if (c < 0x20 || c > 0x3f) return true;    // not a sequence after all: ends here
  }
  return false;
}

std::string editor_keys(std::string_view s) {
  if (s.size() < 2 || s[0] != kEsc) return "";
  bool alt = false;
  std::string_view key = s;
  if (s[1] == kEsc) {
    alt = true;
    key = s.substr(1);
    if (key.size() < 2) return "";
  }
  const char kind = key[1];
  if (kind != '[' && kind != 'O') {
    // Alt and a character: the editor's own Alt bindings (Alt-B, Alt-F ...).
    if (alt || key.size() != 2) return "";
    return std::string(key);
  }
  if (key.size() < 3) return "";
  const char final_byte = key.back();
  int first = 0;
  int second = 0;
  if (!parameters(key.substr(2, key.size() - 3), first, second)) return "";
  // The modifier: the second parameter ("ESC [ 1 ; 5 D"), or the only one of
  // an arrow ("ESC [ 5 D", "ESC O 5 D"); 1 is none.
  const bool arrow = final_byte >= 'A' && final_byte <= 'D';
  int modifier = second != 0 ? second : (arrow && first > 1 ? first : 1);
  if (alt) modifier = modifier == 1 ? 3 : modifier;
  if (arrow || final_byte == 'H' || final_byte == 'F') {
    if ((arrow && first > 1 && second != 0) || (!arrow && first > 1)) return "";
    if (modifier == 1) {
      // Plain: as the editor binds it.
      return std::string{kEsc, kind, final_byte};
    }
    if (word_modifier(modifier) && final_byte == 'D') return "\x1b" "b";
    if (word_modifier(modifier) && final_byte == 'C') return "\x1b" "f";
    return "";
  }
  // rxvt's Ctrl-Left and Ctrl-Right.
  if (kind == 'O' && (final_byte == 'd' || final_byte == 'c') && first == 0) {
    return final_byte == 'd' ? "\x1b" "b" : "\x1b" "f";
  }
  if (kind == '[' && final_byte == '~') {
    if (modifier == 1 && (first == 1 || first == 3 || first == 4 || first == 7 || first == 8)) {
      return std::string(key);  // Home, Delete, End
    }
    if (first == 3 && word_modifier(modifier)) return "\x1b" "d";
  }
  return "";
}

}  // namespace platform
