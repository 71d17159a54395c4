// Kept apart: the terminfo headers define a macro for every capability name.
#include "platform/posix/terminfo.h"

#include <cstdlib>
#include <cstring>

#include <curses.h>
#include <term.h>

namespace platform {

namespace {

// Where append_byte() puts its bytes: tputs() takes a plain function without a context argument,
// so the target is set here around that call.
std::string* rendered = nullptr;

int append_byte(int ch) {
  rendered->push_back(static_cast<char>(ch));
  return ch;
}

}  // namespace

TerminalKind look_up_terminal(int fd) {
  TerminalKind kind;
  const char* name = std::getenv("TERM");
  if (name == nullptr || *name == '\0' || std::strcmp(name, "dumb") == 0) return kind;
  int error = 0;
  // With a null error pointer, setupterm() would print a message and exit the program instead of
  // returning.
  if (setupterm(name, fd, &error) != OK) return kind;
  kind.known = true;
  char* clear = tigetstr(const_cast<char*>("clear"));
  // Null means the capability is absent, -1 that the name is no string capability; either leaves
  // the clear string empty.
  if (clear != nullptr && clear != reinterpret_cast<char*>(-1)) {
    rendered = &kind.clear;
    tputs(clear, 1, append_byte);
    rendered = nullptr;
  }
  return kind;
}

}  // namespace platform
