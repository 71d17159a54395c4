#include "console/terminal.h"
#include "shell/menu.h"

int main() { return console::run_with_standard_streams(run_calculator); }
