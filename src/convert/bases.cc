/*
 * Shows the menu of base conversions and hands control to the one chosen, which asks for its own
 * input.
 */
#include "convert/convert.h"

#include "console/console.h"

void number_bases_item() {
  console::write_line("Which conversion you want to perform");
  console::write_line("1.Binary to decimal(signed)");
  console::write_line("2.Binary to decimal(unsigned)");
  console::write_line("3.Decimal to Binary");
  console::write_line("4.Octal to decimal(signed)");
  console::write_line("5.Hexadecimal to decimal");
  int choice;
  // A failed read returns before the clear, so the menu stays and no conversion starts.
  if (!console::read_int(choice)) return;
  console::clear();
  switch (choice) {
    case 1: binary_to_deci_s(); break;
    case 2: binary_to_deci_us(); break;
    case 3: deci_to_binary(); break;
    case 4: octal_to_deci(); break;
    case 5: hexadeci_to_deci(); break;
    default: break;  // any other choice writes nothing
  }
}
