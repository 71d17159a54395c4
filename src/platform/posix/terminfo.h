#ifndef SCICALC_PLATFORM_POSIX_TERMINFO_H
#define SCICALC_PLATFORM_POSIX_TERMINFO_H

#include <string>

namespace platform {

// What the terminal database says of the terminal named by TERM.
struct TerminalKind {
  bool known = false;   // TERM is set, is not "dumb" and is in the database
  std::string clear;    // its clear capability with padding applied; may be empty
};

// Looks the terminal on `fd` up in terminfo.
TerminalKind look_up_terminal(int fd);

}  // namespace platform

#endif
