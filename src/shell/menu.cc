#include "shell/menu.h"

#include "algebra/algebra.h"
#include "console/console.h"
#include "convert/convert.h"
#include "geometry/geometry.h"
#include "shell/help.h"
#include "trig/trig.h"

namespace {

constexpr const char* kBanner = "                          SCIENTIFIC CALCULATOR";
constexpr const char* kFarewell = "                THANKS FOR USING CALCULATOR";

constexpr const char* kMenuFirst =
    "OPERATIONS THAT CAN BE PERFORMED\n"
    "\n"
    "1.HELP\n"
    "2.Standard calculations\n"
    "3.Logarithmic\n"
    "4.Exponential\n"
    "5.Factorial\n"
    "6.Trigonometric\n"
    "7.Inverse trigonometric\n"
    "8.Integration\n"
    "9.Differentiation\n"
    "10.Quadratic equations";
constexpr const char* kMenuSecond =
    "11.Higher power of any no.\n"
    "12.Conversion of c-digits\n"
    "13.Conversion of units\n"
    "14.Physical constants\n"
    "15.Operation on Matrices\n"
    "16.Conversion of coordinates\n"
    "17.Operations on vectors\n"
    "18.Operations on complex numbers\n"
    "19.Square root\n"
    "20.Equation of plane\n";
constexpr const char* kMenuClose = "21.Enter -1 to close the calculator";
constexpr const char* kMenuPrompt = "                    ENTER THE OPERATION TO BE PERFORMED";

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

void show_menu() {
  console::write_line(kMenuFirst);
  console::write_line(kMenuSecond);
  console::write_line(kMenuClose);
  console::write_line(kMenuPrompt);
}

void farewell() { console::write_line(kFarewell); }

}  // namespace

int run_calculator() {
  console::clear();
  console::write_line(kBanner);
  int choice = 0;
  while (choice != -1) {
    console::end_line();
    show_menu();
    if (!console::read_choice(choice)) break;
    console::clear();
    if (console::interrupted()) continue;  // Ctrl-C at the menu: show it again
    if (choice == -1) {
      farewell();
    } else if (choice >= 1 && choice <= 20) {
      kOperations[choice - 1]();
      if (console::input_ended()) break;
    } else {
      console::write_line("Wrong choice");
    }
  }
  if (choice != -1) {
    // The input ended: leave only the farewell on the screen.
    console::clear();
    farewell();
  }
  return 0;
}
