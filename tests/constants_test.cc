/*
 * Runs menu item 14 through whole dialogues and compares the text, character for character, with
 * the menu held in kConstants followed by one answer line. One test walks the offered rows. The
 * other covers rows outside the table, an answer that is not a number, and a session with clearing
 * turned on, where the raw transcript from run_session is searched instead.
 */
#include <string>

#include <gtest/gtest.h>

#include "transcript.h"

namespace {

// Written out line by line so that every trailing blank is visible.
const std::string kConstants =
    "Which physical constant do you want to know about\n"
    "1.Mass of proton \n"
    "2.Mass of neutron \n"
    "3.Mass of electron  \n"
    "4.Bohr's radius \n"
    "5.Planks' constant \n"
    "6.Avogadro's no. \n"
    "7.Boltzman constant \n"
    "8.Gas constant \n"
    "9.Acceleration due to gravity(g)\n"
    "10.Electonic charge (e) \n"
    "11.Stefan-boltzman constant constant \n"
    "12.Gravitational constant(G)\n"
    "13.Magnetic constant() \n"
    "14.Electric constant() \n"
    "15.Compton wavelength()\n"
    "16.Faraday constant (F) \n"
    "17.Fine stucture constant() \n"
    "18.Atomic mass unit(u)\n"
    "19.Rydberg's constant\n"
    "20.Molar volume()\n"
    "21.Speed of light (c) in vaccum\n"
    "Enter your choice\n";

}  // namespace

TEST(PhysicalConstants, EveryRow) {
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
  // Rows count from 1 and the array from 0, so row 16 is held against answers[15], the Faraday
  // line. The bound must move with the array: a larger one reads past its end, a smaller one
  // leaves answers unchecked.
  for (int row = 1; row <= 21; ++row) {
    EXPECT_EQ(dialogue("14\n" + std::to_string(row)), kConstants + answers[row - 1] + "\n") << row;
  }
}

TEST(PhysicalConstants, OtherRowsAndClearing) {
  for (const char* row : {"0", "22", "-1"}) EXPECT_EQ(dialogue(std::string("14\n") + row), kConstants + "Wrong choice\n");
  EXPECT_EQ(dialogue("14\nc"), kConstants + "Wrong input\n");
  // The answer stands alone on the cleared console, an empty line above the menu.
  const std::string clear = "\x1b[H\x1b[2J";
  // The text before the constants menu does not matter to find, but the menu, the clear sequence,
  // the answer and the next main menu must follow one another with nothing between them.
  EXPECT_NE(run_session("14\n16\n-1\n", true).find(kConstants + clear + "Faraday constant (F) is 96485.341\n" + kMenu),
            std::string::npos);
}
