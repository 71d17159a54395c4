#include "convert/convert.h"

#include "console/console.h"

// Not built yet: answered as an entry the menu does not offer.
void unit_conversions_item() { console::write_line("Wrong choice"); }
