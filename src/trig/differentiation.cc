#include "trig/trig.h"

#include "console/console.h"

// Not built yet: answered as an entry the menu does not offer.
void differentiation_item() { console::write_line("Wrong choice"); }
