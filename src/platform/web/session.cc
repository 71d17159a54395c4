#include <unistd.h>

#include "console/console.h"
#include "console/progress_note.h"
#include "kernel/work.h"
#include "platform/platform.h"
#include "platform/posix/descriptors.h"
#include "platform/web/line_editor.h"
#include "platform/web/look_out.h"
#include "platform/web/screen_sink.h"

namespace platform {

namespace {

// The blocks standard output and input go through.
char output_block[1 << 16];
char input_block[1 << 16];

// Standard output and input while the session runs at the page's terminal.
ScreenSink* screen = nullptr;
KeyEditor* keys = nullptr;

}  // namespace

// Standard input and output are a terminal (WASI's character device) only
// at the page's terminal (web/worker.js); under node's WASI they are a pipe
// or a file.
int run_with_standard_streams(int (*session)()) {
  const console::ExponentDigits digits = console::exponent_digits_from_environment();
  if (isatty(STDIN_FILENO) != 1 || isatty(STDOUT_FILENO) != 1) {
    FdSink out(STDOUT_FILENO, output_block, sizeof output_block);
    FdSource in(STDIN_FILENO, out, input_block, sizeof input_block);
    console::attach({nullptr, nullptr, false, digits, "", nullptr, &in, &out});
    int status = session();
    out.flush();
    return status;
  }

  console::enable_progress_note(screen_note_device());
  work::look_out = look_out;
  int status = 0;
  {
    ScreenSink out(output_block, sizeof output_block);
    KeyEditor in(out);
    screen = &out;
    keys = &in;
    console::Setup setup{nullptr, nullptr, true, digits};
    setup.take_interrupt = [] { return keys->take_interrupt(); };
    setup.source = &in;
    setup.sink = &out;
    setup.clear_screen = [] { screen->cleared(); };
    setup.stop = &work::stop;
    setup.resume = [] {
      work::stop = 0;
      work::stop_asked = 0;
      screen->end_open_line();
    };
    setup.window = [] { return screen->window(); };
    setup.fitted = [](console::Layout layout) { screen->fit_question(layout); };
    console::attach(setup);
    status = session();
    out.flush();
    console::disable_progress_note();
    screen = nullptr;
    keys = nullptr;
  }
  work::look_out = nullptr;
  return status;
}

}  // namespace platform
