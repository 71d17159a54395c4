// Menu item 13: twenty conversions between units.
#include <string>

#include <gtest/gtest.h>

#include "transcript.h"

namespace {

const std::string kAsk = "enter the value\n";

}  // namespace

TEST(Item13UnitConversions, EveryRow) {
  struct Case {
    const char* input;
    const char* expected;
  } cases[] = {
      {"1 1", "in-cm\n2.54\n"},
      {"2 100", "cm-in\n39.3701\n"},
      {"3 1", "ft-m\n0.3048\n"},
      {"4 1", "m-ft\n3.28084\n"},
      {"4 1000000", "m-ft\n3.28084e+006\n"},
      {"5 1", "yd-m\n0.9144\n"},
      {"6 1", "m-yd\n1.09361\n"},
      {"7 1", "mile-km\n1.60934\n"},
      {"8 1", "km-mile\n0.621371\n"},
      {"9 1", "acre-m^2\n4046\n"},
      {"10 10000", "m^2-acre\n2.47158\n"},
      {"11 212", "farhenheit-celsius\n100\n"},
      {"11 -40", "farhenheit-celsius\n-40\n"},
      {"11 32", "farhenheit-celsius\n0\n"},
      {"12 37", "celsius_farhenheit\n98.6\n"},
      {"12 -273.15", "celsius_farhenheit\n-459.67\n"},
      {"13 1000", "joules-calorie\n239.006\n"},
      {"14 1", "calorie-joule\n4.184\n"},
      {"15 1", "gallon-litre\n4.546\n"},
      {"16 1", "liter-gallon\n0.219974\n"},
      {"17 1", "atm-pascal\n101325\n"},
      {"18 1", "pascal-atm\n9.86923e-006\n"},
      {"19 1", "hp-W\n736\n"},
      {"20 1000", "W-hp\n1.3587\n"},
      {"2 -2.54", "cm-in\n-1\n"},
      // The conversions work in extended precision and round to double once:
      // (v - 32) x 5 passes the double range before it is divided by 9, v x 9
      // before it is divided by 5; beyond the range only the answer.
      {"11 1.7976931348623157e308", "farhenheit-celsius\n9.98718e+307\n"},
      {"12 9.9e307", "celsius_farhenheit\n1.782e+308\n"},
      {"12 1e308", "celsius_farhenheit\ninf\n"},
      {"1 7e307", "in-cm\n1.778e+308\n"},
      {"1 7.1e307", "in-cm\ninf\n"},
      // The least subnormal divided by 2.54 is nearer 0, twice it nearer the least subnormal.
      {"2 4.9406564584124654e-324", "cm-in\n0\n"},
      {"2 9.8813129168249309e-324", "cm-in\n4.94066e-324\n"},
      // A row that does not exist still asks for the value, then writes nothing.
      {"0 5", ""},
      {"21 5", ""},
      {"-1 5", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(dialogue(std::string("13\n") + c.input), kUnitsRows + kAsk + c.expected) << c.input;
}

TEST(Item13UnitConversions, BadInput) {
  EXPECT_EQ(dialogue("13\nmetres"), kUnitsRows + "Wrong input\n");
  EXPECT_EQ(dialogue("13\n1\nten"), kUnitsRows + kAsk + "Wrong input\n");
}
