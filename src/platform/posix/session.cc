#include <unistd.h>

#include <cstdio>

#include "console/console.h"
#include "platform/platform.h"
#include "platform/posix/descriptors.h"
#include "platform/posix/line_editor.h"
#include "platform/posix/signals.h"
#include "platform/posix/terminfo.h"

namespace platform {

namespace {

// The blocks standard output and input go through.
char output_block[1 << 16];
char input_block[1 << 16];

}  // namespace

int run_with_standard_streams(int (*session)()) {
  FdSink out(STDOUT_FILENO, output_block, sizeof output_block);
  const console::ExponentDigits digits = console::exponent_digits_from_environment();
  // A person reads the screen only where both ends are a terminal.
  if (isatty(STDIN_FILENO) != 1 || isatty(STDOUT_FILENO) != 1) {
    FdSource in(STDIN_FILENO, out, input_block, sizeof input_block);
    console::attach({nullptr, nullptr, false, digits, "", nullptr, &in, &out});
    int status = session();
    out.flush();
    return status;
  }

  const TerminalKind kind = look_up_terminal(STDOUT_FILENO);
  save_terminal_settings();
  set_failure_cleanup(restore_terminal_settings);
  int status = 0;
  if (kind.known) {
    install_signal_handlers();
    {
      EditorSource in(out);
      console::attach({nullptr, nullptr, true, digits, kind.clear.c_str(), take_interrupt, &in, &out});
      status = session();
      out.flush();
    }
    restore_terminal_settings();
    reset_signal_handlers();
    std::fflush(stdout);  // whatever the line editor left in its stream
  } else {
    // No editor where the terminal cannot move its cursor (TERM unset or dumb).
    FdSource in(STDIN_FILENO, out, input_block, sizeof input_block);
    console::attach({nullptr, nullptr, true, digits, kind.clear.c_str(), nullptr, &in, &out});
    status = session();
    out.flush();
  }
  set_failure_cleanup(nullptr);
  return status;
}

}  // namespace platform
