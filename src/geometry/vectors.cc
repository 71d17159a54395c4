#include "geometry/geometry.h"

#include "console/console.h"

// Not built yet: answered as an entry the menu does not offer.
void scalar_product() { console::write_line("Wrong choice"); }
