/*
 * Lists physical constants and prints the stored answer for the one picked. The table holds
 * finished text, so nothing is calculated or formatted here. physical_constants_item prints the
 * menu column, reads a number and passes it to physical_constants, which checks it and prints the
 * matching answer.
 */
#include "console/console.h"
#include "convert/convert.h"

namespace {

// One constant: its menu text (blanks included) and its answer line.
struct Constant {
  // The number shown is part of this text, so it must agree with the row's position in the table;
  // nothing else ties the two together.
  const char* menu;
  const char* answer;
};

// Rows 1 to 21, in menu order.
constexpr Constant kConstants[21] = {
    {"1.Mass of proton ", "Mass of proton is 1.672621580 X 10^(-27) kg"},
    {"2.Mass of neutron ", "Mass of neutron is 1.67492716 X 10^(-27) kg"},
    {"3.Mass of electron  ", "Mass of electron is 9.10938188 X 10^(-31) kg"},
    {"4.Bohr's radius ", "Bohr's radius is 5.21772083 X 10^ (-11) m"},
    {"5.Planks' constant ", "Planks' constant is 6.62606876 X 10^(-34) j/s"},
    {"6.Avogadro's no. ", "Avogadro's no. is 6.02214199 X 10^(23)"},
    {"7.Boltzman constant ", "Boltzman constant is 1.3806503 X 10^(-23)"},
    {"8.Gas constant ", "Gas constant is 8.314472 J/moles/K"},
    {"9.Acceleration due to gravity(g)", "Acceleration due to gravity(g) is 9.80665m/s^2"},
    {"10.Electonic charge (e) ", "Electonic charge (e) is 1.602176462 X10^(-19)coloumb"},
    {"11.Stefan-boltzman constant constant ", "Stefan-boltzman constant constant is 5.6704 X 10^(-08)"},
    {"12.Gravitational constant(G)", "Gravitational constant(G) is 6.673 X 10^(-11)"},
    {"13.Magnetic constant() ", "Magnetic constant() is 1.2566637061 X 10^(-06)"},
    {"14.Electric constant() ", "Electric constant() is 8.854187817 X 10^(-12)"},
    {"15.Compton wavelength()", "Compton wavelength() is 2.426310215 X 10^(-12)"},
    {"16.Faraday constant (F) ", "Faraday constant (F) is 96485.341"},
    {"17.Fine stucture constant() ", "Fine stucture constant() is 7.297352533 X 10^(-03)"},
    {"18.Atomic mass unit(u)", "Atomic mass unit(u) is 1.66053873 X 10^(-27)"},
    {"19.Rydberg's constant", "Rydberg's constant is 10973731.57"},
    {"20.Molar volume()", "Molar volume() is 0.022413996 m^3/mol"},
    {"21.Speed of light (c) in vaccum", "Speed of light (c) in vaccum is 299,792,458"},
};

}  // namespace

// Choices count from 1 and the array from 0, so 1 reads kConstants[0] and 21 reads kConstants[20];
// 0, 22 or a negative number gets "Wrong choice" and never becomes an index. The result is 0
// either way, so it does not tell a caller whether the choice was valid.
int physical_constants(int which) {
  if (which < 1 || which > 21) {
    console::write_line("Wrong choice");
    return 0;
  }
  console::write_line(kConstants[which - 1].answer);
  return 0;
}

void physical_constants_item() {
  console::write_line("Which physical constant do you want to know about");
  for (const Constant& constant : kConstants) console::write_line(constant.menu);
  console::write_line("Enter your choice");
  int which;
  if (!console::read_int(which)) return;
  console::clear();
  physical_constants(which);
}
