#include <unistd.h>

#include <istream>
#include <ostream>

#include "console/console.h"
#include "console/fdstream.h"
#include "shell/menu.h"

int main() {
  console::FdOutBuf out_buffer(STDOUT_FILENO);
  std::ostream out(&out_buffer);
  console::FdInBuf in_buffer(STDIN_FILENO, out);
  std::istream in(&in_buffer);
  // The screen is cleared only where a person reads it: both ends a terminal.
  const bool terminal = isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1;
  console::attach({&in, &out, terminal, console::exponent_digits_from_environment()});
  int status = run_calculator();
  out.flush();
  return status;
}
