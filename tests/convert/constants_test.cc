// Menu item 14: the table of physical constants.
#include <string>

#include <gtest/gtest.h>

#include "transcript.h"

// The answers stand in menu order, since a row is matched to its line by position alone; a line
// added or moved here must keep that order.
TEST(Item14PhysicalConstants, EveryRow) {
  const char* answers[] = {
      "Mass of proton is 1.672621580 X 10^(-27) kg",
      "Mass of neutron is 1.67492716 X 10^(-27) kg",
      "Mass of electron is 9.10938188 X 10^(-31) kg",
      "Bohr's radius is 5.21772083 X 10^ (-11) m",
      "Planks' constant is 6.62606876 X 10^(-34) j/s",
      "Avogadro's no. is 6.02214199 X 10^(23)",
      "Boltzman constant is 1.3806503 X 10^(-23)",
      "Gas constant is 8.314472 J/moles/K",
      "Acceleration due to gravity(g) is 9.80665m/s^2",
      "Electonic charge (e) is 1.602176462 X10^(-19)coloumb",
      "Stefan-boltzman constant constant is 5.6704 X 10^(-08)",
      "Gravitational constant(G) is 6.673 X 10^(-11)",
      "Magnetic constant() is 1.2566637061 X 10^(-06)",
      "Electric constant() is 8.854187817 X 10^(-12)",
      "Compton wavelength() is 2.426310215 X 10^(-12)",
      "Faraday constant (F) is 96485.341",
      "Fine stucture constant() is 7.297352533 X 10^(-03)",
      "Atomic mass unit(u) is 1.66053873 X 10^(-27)",
      "Rydberg's constant is 10973731.57",
      "Molar volume() is 0.022413996 m^3/mol",
      "Speed of light (c) in vaccum is 299,792,458",
  };
  // Row 1 is checked against answers[0] and row 21 against answers[20]; the row number is streamed
  // so that a failure names the row at fault.
  for (int row = 1; row <= 21; ++row) {
    EXPECT_EQ(dialogue("14\n" + std::to_string(row)), kConstantsRows + answers[row - 1] + "\n") << row;
  }
}

TEST(Item14PhysicalConstants, OtherRows) {
  // The values just outside both ends, 0 and 22, and a negative one get "Wrong choice", for they
  // are numbers.
  for (const char* row : {"0", "22", "-1"}) EXPECT_EQ(dialogue(std::string("14\n") + row), kConstantsRows + "Wrong choice\n");
  // A letter is no number at all, so the message is "Wrong input" instead.
  EXPECT_EQ(dialogue("14\nc"), kConstantsRows + "Wrong input\n");
}
