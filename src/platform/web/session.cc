#include <unistd.h>

#include "console/console.h"
#include "platform/platform.h"
#include "platform/posix/descriptors.h"

namespace platform {

namespace {

// The blocks standard output and input go through.
char output_block[1 << 16];
char input_block[1 << 16];

}  // namespace

int run_with_standard_streams(int (*session)()) {
  const console::ExponentDigits digits = console::exponent_digits_from_environment();
  FdSink out(STDOUT_FILENO, output_block, sizeof output_block);
  FdSource in(STDIN_FILENO, out, input_block, sizeof input_block);
  console::attach({nullptr, nullptr, false, digits, "", nullptr, &in, &out});
  int status = session();
  out.flush();
  return status;
}

}  // namespace platform
