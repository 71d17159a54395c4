#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "console/console.h"
#include "console/progress_note.h"
#include "kernel/work.h"
#include "platform/platform.h"
#include "platform/posix/descriptors.h"
#include "platform/posix/line_editor.h"
#include "platform/posix/note_device.h"
#include "platform/posix/signals.h"
#include "platform/posix/terminal_sink.h"
#include "platform/posix/terminfo.h"

namespace platform {

namespace {

// The blocks standard output and input go through.
char output_block[1 << 16];
char input_block[1 << 16];

// Standard output while the session runs at a terminal.
TerminalSink* terminal = nullptr;

// True when standard error goes to the same terminal as standard output.
bool standard_error_is_the_terminal() {
  struct stat out_status;
  struct stat error_status;
  if (isatty(STDERR_FILENO) != 1) return false;
  if (fstat(STDOUT_FILENO, &out_status) != 0 || fstat(STDERR_FILENO, &error_status) != 0) return false;
  return out_status.st_rdev == error_status.st_rdev;
}

}  // namespace

int run_with_standard_streams(int (*session)()) {
  const console::ExponentDigits digits = console::exponent_digits_from_environment();
  // A person reads the screen only where both ends are a terminal.
  if (isatty(STDIN_FILENO) != 1 || isatty(STDOUT_FILENO) != 1) {
    FdSink out(STDOUT_FILENO, output_block, sizeof output_block);
    FdSource in(STDIN_FILENO, out, input_block, sizeof input_block);
    console::attach({nullptr, nullptr, false, digits, "", nullptr, &in, &out});
    int status = session();
    out.flush();
    return status;
  }

  const TerminalKind kind = look_up_terminal(STDOUT_FILENO);
  save_terminal_settings();
  set_failure_cleanup(restore_terminal_settings);
  if (standard_error_is_the_terminal()) console::enable_progress_note(terminal_note_device());
  install_signal_handlers();
  int status = 0;
  {
    // The same editor on a dumb terminal: it moves the cursor by backspaces
    // and carriage returns alone, and nothing is cleared there.
    TerminalSink screen(STDOUT_FILENO, output_block, sizeof output_block, kind.clear);
    terminal = &screen;
    EditorSource in(screen);
    console::Setup setup{nullptr, nullptr, true, digits, kind.clear.c_str(), take_interrupt, &in, &screen};
    setup.clear_screen = [] { terminal->cleared(); };
    setup.stop = &work::stop;
    setup.resume = [] {
      terminal->discard();
      work::stop = 0;
    };
    setup.window = [] { return terminal->window(); };
    setup.fitted = [](console::Layout layout) { terminal->fit_question(layout); };
    console::attach(setup);
    status = session();
    screen.flush();
    console::disable_progress_note();
    terminal = nullptr;
  }
  restore_terminal_settings();
  reset_signal_handlers();
  std::fflush(stdout);  // whatever the line editor left in its stream
  set_failure_cleanup(nullptr);
  return status;
}

}  // namespace platform
