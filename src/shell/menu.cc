#include "shell/menu.h"

#include "algebra/algebra.h"
#include "console/console.h"
#include "convert/convert.h"
#include "geometry/geometry.h"
#include "shell/help.h"
#include "shell/menu_layout.h"
#include "trig/trig.h"

namespace {

constexpr const char* kBanner = "                          SCIENTIFIC CALCULATOR";
constexpr const char* kFarewell = "                THANKS FOR USING CALCULATOR";

using Operation = void (*)();

// Menu entries 1 to 20, in order.
constexpr Operation kOperations[20] = {
    help_item,
    standard_calculations,
    logarithm_item,
    exponential_item,
    factorial_item,
    trigonometric_functions,
    inverse_trigonometric_functions,
    integration,
    differentiation_item,
    quadratic_item,
    higher_power_item,
    number_bases_item,
    unit_conversions_item,
    physical_constants_item,
    matrix_operations,
    conversion_of_points,
    scalar_product,
    complex_numbers,
    square_root_item,
    equation_of_plane,
};


void farewell() { console::write_line(kFarewell); }

}  // namespace

int run_calculator() {
  console::clear();
  console::write_line(kBanner);
  // Only at a terminal is there a window to fit and an operation that Ctrl-C
  // may have stopped.
  const bool terminal = console::at_terminal();
  int choice = 0;
  while (choice != -1) {
    console::write(terminal ? menu_for(console::window()) : kPlainMenu);
    if (!console::read_choice(choice)) break;
    if (console::interrupted()) {  // Ctrl-C at the menu: show it again
      // Or just after an operation returned: the stop is forgotten.
      if (terminal) console::finish_operation();
      console::clear();
      continue;
    }
    if (choice == -1) {
      console::clear();
      farewell();
    } else if (choice >= 1 && choice <= 20) {
      console::clear();
      kOperations[choice - 1]();
      if (terminal) console::finish_operation();
      if (console::input_ended()) break;
    } else {
      // No operation: the last answer stays on the screen.
      console::write_line("Wrong choice");
    }
  }
  // The input ended: the farewell beneath what is on the screen.
  if (choice != -1) farewell();
  return 0;
}
