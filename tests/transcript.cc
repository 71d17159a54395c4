#include "transcript.h"

#include <sstream>

#include <gtest/gtest.h>

#include "console/console.h"
#include "shell/menu.h"

const std::string kBanner = "                          SCIENTIFIC CALCULATOR\n";
const std::string kMenu =
    "\n"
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
    "10.Quadratic equations\n"
    "11.Higher power of any no.\n"
    "12.Conversion of c-digits\n"
    "13.Conversion of units\n"
    "14.Physical constants\n"
    "15.Operation on Matrices\n"
    "16.Conversion of coordinates\n"
    "17.Operations on vectors\n"
    "18.Operations on complex numbers\n"
    "19.Square root\n"
    "20.Equation of plane\n"
    "\n"
    "21.Enter -1 to close the calculator\n"
    "                    ENTER THE OPERATION TO BE PERFORMED\n";
const std::string kFarewell = "                THANKS FOR USING CALCULATOR\n";

std::string run_session(const std::string& input, bool terminal, console::ExponentDigits digits) {
  std::istringstream in(input);
  std::ostringstream out;
  console::attach({&in, &out, terminal, digits});
  int status = run_calculator();
  EXPECT_EQ(status, 0);
  return out.str();
}

std::vector<std::string> split_at_menus(const std::string& output) {
  std::vector<std::string> pieces;
  std::string::size_type start = 0;
  for (;;) {
    std::string::size_type at = output.find(kMenu, start);
    if (at == std::string::npos) break;
    pieces.push_back(output.substr(start, at - start));
    start = at + kMenu.size();
  }
  pieces.push_back(output.substr(start));
  return pieces;
}

std::string dialogue(const std::string& input, console::ExponentDigits digits) {
  std::vector<std::string> pieces = split_at_menus(run_session(input + "\n-1\n", false, digits));
  EXPECT_EQ(pieces.size(), 3u) << "expected exactly two menus for input: " << input;
  if (pieces.size() != 3) return "<" + std::to_string(pieces.size()) + " pieces>";
  EXPECT_EQ(pieces[0], kBanner);
  EXPECT_EQ(pieces[2], kFarewell);
  return pieces[1];
}
