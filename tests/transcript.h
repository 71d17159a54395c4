#ifndef SCICALC_TESTS_TRANSCRIPT_H
#define SCICALC_TESTS_TRANSCRIPT_H

#include <string>
#include <vector>

#include "console/format.h"

// In-process sessions of the real menu loop over string streams, and the texts
// that more than one test file expects. The texts are inline variables, so
// that they are ready before any test file builds its own texts from them.

// The banner line, with its line end.
inline const std::string kBanner = "                          SCIENTIFIC CALCULATOR\n";
// One menu pass: its opening line end and the four writes.
inline const std::string kMenu =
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
// The same menu in two columns, as a window too short for the other is shown it.
inline const std::string kMenuInTwoColumns =
    "\n"
    "OPERATIONS THAT CAN BE PERFORMED\n"
    "1.HELP                      11.Higher power of any no.\n"
    "2.Standard calculations     12.Conversion of c-digits\n"
    "3.Logarithmic               13.Conversion of units\n"
    "4.Exponential               14.Physical constants\n"
    "5.Factorial                 15.Operation on Matrices\n"
    "6.Trigonometric             16.Conversion of coordinates\n"
    "7.Inverse trigonometric     17.Operations on vectors\n"
    "8.Integration               18.Operations on complex numbers\n"
    "9.Differentiation           19.Square root\n"
    "10.Quadratic equations      20.Equation of plane\n"
    "21.Enter -1 to close the calculator\n"
    "                    ENTER THE OPERATION TO BE PERFORMED\n";
// The farewell line, with its line end.
inline const std::string kFarewell = "                THANKS FOR USING CALCULATOR\n";

// What clearing the screen writes to a terminal; no test spells it out again.
inline const std::string kClear = "\x1b[H\x1b[2J";

// What the items write before the read that their dialogue turns on: the
// sub-menus, and the prompts that more than one file expects.

// Item 1, up to the topic number.
inline const std::string kHelpTopics =
    "Which topic you want to search??\n"
    "\n"
    "2.Standard calculations\n3.Logarithmic\n4.Exponential\n5.Factorial\n6.Trigonometric\n"
    "7.Inverse trigonometric\n8.Integration\n9.Differentiation\n10.Quadratic equations\n"
    "11.Higher power of any no.\n12.Conversion of c-digits\n13.Conversion of units\n14.Physical constants\n"
    "15.Operation on Matrices\n16.Conversion of coordinates\n17.Operations on vectors\n"
    "18.operations on complex numbers\n19.square root\n20.equation of plane\n"
    "\n";
// Item 2, its prompt left open.
inline const std::string kStandardRows =
    "1.Addition\n2.Subtraction\n3.Multiplication\n4.Division\n5.Permutation\n6.Combination\n"
    "Enter the operation to be performed";
// Item 6.
inline const std::string kTrigonometricRows =
    "1.sin\n2.cos\n3.tan\n4.cot\n5.cosec\n6.sec\ntrignometric function to be performed\n";
// Item 7, before its "Enter the number".
inline const std::string kInverseRows =
    "which operation you want to perform\n1.arc sine\n2.arc cos\n3.arc tan\n4.arc cot\n5.arc sec\n"
    "6.arc cosec\n";
// Item 8.
inline const std::string kIntegrationRows =
    "Which operation you want to perform??\n1.sin\n2.cos\n3.tan\n4.sec\n5.cosec\n6.cot\n";
// Item 9, up to its "Enter your choice".
inline const std::string kDifferentiationRows =
    "which function you need to do\n1.sin\n2.cos\n3.tan\n4.sec\n5.cosec\n6.cot\nEnter your choice\n";
// Item 10.
inline const std::string kQuadraticPrompt =
    "Quadratic equation should be of form a(x*x)+b(x)+c\nGive the value of a,b and c respectively\n";
// Item 12.
inline const std::string kBasesRows =
    "Which conversion you want to perform\n"
    "1.Binary to decimal(signed)\n"
    "2.Binary to decimal(unsigned)\n"
    "3.Decimal to Binary\n"
    "4.Octal to decimal(signed)\n"
    "5.Hexadecimal to decimal\n";
// Item 13, before its "enter the value".
inline const std::string kUnitsRows =
    "Which conversion would you like to do\n"
    "1.in-cm\n2.cm-in\n3.ft-m\n4.m-ft\n5.yd-m\n6.m-yd\n7.mile-km\n8.km-mile\n9.acre-m^2\n10.m^2-acre\n"
    "11.farhenheit-celsius\n12.celsius_farhenheit\n13.joules-calorie\n14.calorie-joule\n15.gallon-litre\n"
    "16.liter-gallon\n17.atm-pascal\n18.pascal-atm\n19.hp-W\n20.W-hp\n";
// Item 14, up to its "Enter your choice"; line by line, so that every
// trailing blank is visible.
inline const std::string kConstantsRows =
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
// Item 15, and the types of its row 4.
inline const std::string kMatrixRows =
    "Operation to be done-\n1.Matrix addition\n2.Matrix subtraction\n3.Matrix multiplication\n4.Determinant\n";
inline const std::string kDeterminantTypes = "Type of matrix\n1. 2x2\n2. 3x3\n";
// Item 16.
inline const std::string kCoordinatesRows =
    "Type of conversion:\n1.(x,y) to polar coordinates\n2.Polar to (x,y) coordinates\nGive your choices\n";
// Item 17.
inline const std::string kVectorsRows = "Enter the operation to be performed\n1.Scalar product\n2.Vector product\n";
// Item 18: the prompt for the number and the rows.
inline const std::string kComplexRows =
    "Enter the compex no. in form a+ib(a is real part and b is imaginary part\n"
    "Which operation would you like to do?\n1.Conjugate\n2.Argument\n3.Modulus\n";
// Item 20.
inline const std::string kPlaneForms =
    "In which form do you want to take out the eqn.\n1. A normal and a point is given.\n2. three points are given.\n";

// 1 + 2^-30 and 1 + 2^-29, typed exactly: (1 + 2^-30)^2 - (1 + 2^-29) is 2^-60,
// which survives only when each product is added in extended precision.
inline const std::string kOnePlus2ToMinus30 = "1.000000000931322574615478515625";
inline const std::string kOnePlus2ToMinus29 = "1.000000001862645149230957031250";

// Everything the program writes for `input`, which is followed by the end of input.
std::string run_session(const std::string& input, bool terminal = false,
                        console::ExponentDigits digits = console::ExponentDigits::three);

// The output split at every menu: [0] is the banner, [i] what followed the i-th menu.
std::vector<std::string> split_at_menus(const std::string& output);

// What one menu choice writes: `input` holds the choice and its dialogue's numbers;
// "-1" is typed on the next line and the output between the two menus is returned.
std::string dialogue(const std::string& input,
                     console::ExponentDigits digits = console::ExponentDigits::three);

// The same at a terminal: the clearing after the menu choice included, and the
// start and the farewell checked with their own clearing.
std::string dialogue_at_terminal(const std::string& input);

// One row of a table of dialogues: the numbers typed after the menu choice,
// and what the dialogue writes between the two menus.
struct DialogueCase {
  std::string input;
  std::string expected;
};

// Runs menu choice `item` once for each row and compares the whole output.
void check_dialogues(const std::string& item, const std::vector<DialogueCase>& cases);

#endif
