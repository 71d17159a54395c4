#include "geometry/geometry.h"

#include "console/console.h"

// Not built yet: answered as an entry the menu does not offer.
void conversion_of_points() { console::write_line("Wrong choice"); }
