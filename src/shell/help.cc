#include "shell/help.h"

#include "console/console.h"

// Not built yet: answered as an entry the menu does not offer.
void help_item() { console::write_line("Wrong choice"); }
