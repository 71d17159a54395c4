#include <windows.h>

#include "console/console.h"
#include "console/progress_note.h"
#include "kernel/work.h"
#include "platform/platform.h"
#include "platform/windows/console_input.h"
#include "platform/windows/console_mode.h"
#include "platform/windows/console_sink.h"
#include "platform/windows/ctrl_c.h"
#include "platform/windows/handles.h"
#include "platform/windows/note_device.h"
#include "platform/windows/x87_precision.h"

namespace platform {

namespace {

// The blocks standard output and input go through.
char output_block[1 << 16];
char input_block[1 << 16];

// The console's output while a session at a console runs.
ConsoleSink* screen = nullptr;

}  // namespace

int run_with_standard_streams(int (*session)()) {
  use_64_bit_significands();
  const HANDLE in_handle = GetStdHandle(STD_INPUT_HANDLE);
  const HANDLE out_handle = GetStdHandle(STD_OUTPUT_HANDLE);
  const HANDLE err_handle = GetStdHandle(STD_ERROR_HANDLE);
  const console::ExponentDigits digits = console::exponent_digits_from_environment();
  // A person reads the screen only where both ends are a console. Elsewhere
  // Ctrl-C ends the program, as Windows ends a program that does not handle
  // it (and as SIGINT does elsewhere), never with a status of success.
  if (!is_console(in_handle) || !is_console(out_handle)) {
    install_ending_ctrl_handler();
    HandleSink out(out_handle, output_block, sizeof output_block);
    HandleSource in(in_handle, out, input_block, sizeof input_block);
    console::attach({nullptr, nullptr, false, digits, "", nullptr, &in, &out});
    int status = session();
    out.flush();
    return status;
  }

  const Clearing clearing = clearing_for(set_console_modes(in_handle, out_handle));
  set_failure_cleanup(restore_console_modes);
  // A process has one console: an error stream that is a console is this one.
  if (is_console(err_handle)) console::enable_progress_note(console_note_device(err_handle));
  install_ctrl_handler(in_handle);
  int status = 0;
  {
    ConsoleSink console_out(out_handle, output_block, sizeof output_block);
    screen = &console_out;
    ConsoleSource in(in_handle, console_out);
    console::Setup setup{nullptr, nullptr, true, digits, clearing.text, take_interrupt, &in, &console_out};
    setup.clear_screen = clearing.call;
    // Ctrl-C during a computation stops it, as at a POSIX terminal.
    setup.stop = &work::stop;
    setup.resume = [] {
      work::stop = 0;
      work::stop_asked = 0;
      screen->end_open_line();
    };
    // Asked each time the menu is written, so a window resized meanwhile is
    // met at its new size.
    setup.window = [] { return screen->window(); };
    console::attach(setup);
    status = session();
    console_out.flush();
    console::disable_progress_note();
    screen = nullptr;
  }
  remove_ctrl_handler();
  restore_console_modes();
  set_failure_cleanup(nullptr);
  return status;
}

}  // namespace platform
