#include "algebra/algebra.h"

#include "console/console.h"

// Not built yet: answered as an entry the menu does not offer.
void square_root_item() { console::write_line("Wrong choice"); }
