#include <cstdlib>

#include "platform/platform.h"
#include "shell/menu.h"

// Everything the session wrote is sent on before it returns, so the process
// ends at once: no exit handlers, which would have nothing left to do.
int main() { std::_Exit(platform::run_with_standard_streams(run_calculator)); }
