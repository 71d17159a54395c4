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


// What the next pass writes its menu beneath, and whether a menu that shows
// every item has been written since the screen was last cleared.
Above pass_above = Above::nothing_to_keep;
bool whole_menu_shown = false;
// Ctrl-C at the menu asks the question alone again however often it is
// pressed, beneath a short menu too: what is above scrolls up a line or two
// at a time and is never written anew.
bool after_ctrl_c = false;

// The pass's menu for the window; drawn afresh on a cleared screen, a menu
// asked again beneath its earlier self has that self no longer above it.
std::string_view menu_now(const console::Window& window, bool redrawn) {
  Above above = pass_above;
  if (redrawn && above == Above::menu) above = Above::nothing_to_keep;
  std::string_view menu = menu_for(window, above);
  if (above != Above::menu) whole_menu_shown = menu.find("\n21.") != std::string_view::npos;
  return menu;
}

void farewell(bool terminal) {
  if (terminal) {
    console::write_line(farewell_for(console::window()));
  } else {
    console::write_line(kFarewell);
  }
}

}  // namespace

int run_calculator() {
  console::clear();
  // Only at a terminal is there a window to fit and an operation that Ctrl-C
  // may have stopped.
  const bool terminal = console::at_terminal();
  if (terminal) {
    console::write_line(banner_for(console::window()));
  } else {
    console::write_line(kBanner);
  }
  pass_above = Above::nothing_to_keep;
  whole_menu_shown = false;
  after_ctrl_c = false;
  int choice = 0;
  while (choice != -1) {
    if (terminal) {
      if (pass_above == Above::menu && !after_ctrl_c) {
        // The question alone only while the whole menu before it is in view:
        // nothing has scrolled since the screen was cleared.
        const console::Window now = console::window();
        if (!whole_menu_shown || now.cursor_row + rows_taken(prompt_for(now), now.columns) > now.rows) {
          pass_above = Above::nothing_to_keep;
        }
      }
      console::write_fitted(menu_now);
    } else {
      console::write(kPlainMenu);
    }
    if (!console::read_choice(choice)) break;
    after_ctrl_c = console::interrupted();
    if (after_ctrl_c) {
      // Ctrl-C at the menu: its line is dropped, nothing is cleared, and the
      // question comes again.
      if (terminal) console::finish_operation();
      pass_above = Above::menu;
      continue;
    }
    if (choice == -1) {
      console::clear();
      farewell(terminal);
    } else if (choice >= 1 && choice <= 20) {
      console::clear();
      whole_menu_shown = false;
      kOperations[choice - 1]();
      if (terminal) console::finish_operation();
      pass_above = Above::answer;
      if (console::input_ended()) break;
    } else {
      // No operation: the last answer stays on the screen.
      console::write_line("Wrong choice");
      pass_above = Above::menu;
    }
  }
  // The input ended: the farewell beneath what is on the screen.
  if (choice != -1) farewell(terminal);
  return 0;
}
