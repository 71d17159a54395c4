/*
 * Prints the numbered list of help topics, reads one number and answers with a short description.
 * Topics keep their main menu numbers and so start at 2, since 1 is the help item itself; the
 * description of topic n sits at index n - 2 of a fixed table. The table, the printed list and the
 * range check in the lookup have to change together. A failed read ends the item before the
 * lookup.
 */
#include "shell/help.h"

#include "console/console.h"

namespace {

// The descriptions of topics 2 to 20, in order.
constexpr const char* kTopics[19] = {
    "Standard Calculations : It involves general mathematical operations such as "
    "addition,subtraction,multiplication and division.",
    "Logarithmic : It takes out log value of any real +ve number.",
    "Exponential : Logarithmic scales reduce wide-ranging quantities to smaller scopes.",
    "Factorial : The factorial operation is encountered in many areas of mathematics, notably in "
    "combinatorics, algebra, and mathematical analysis. ",
    "Trignometric : It includes 6 ratios of sides of a right angled triangle i.e. sin,cos,tan,cot,cosec and sec.",
    "Inverse Trigonometric : This function can take out a specific value of angle if given a value of any ratio.",
    " Integration : The operation of calculating the area between the curve of a function on the x-axis or y-axis.",
    " Differentiation : The derivative of a function of a real variable measures the sensitivity to change of a "
    "quantity.",
    "Quadratic Equations : This Function takes out the root of any quadratic function.",
    "Higher power of Any no. : This function is to calculate higher power of any real number.",
    "Conversion Of Digits : This function converts one form of no. to another form i.e. decimal to "
    "binary,binary to hexadecimal etc...",
    "Conversion of units : This function converts one type of physical units to other types of Physical Units.",
    "Physical Constants : This fuction carries information about several physical constants used in day to day "
    "life.",
    "Operations on matrices : This function involves addition, subtraction and multiplication of matrices.",
    "Conversion of coordinates : This Function helps in changing the coordinates from cartesian to polar form and "
    "vice versa.",
    "Operations on vectors : This Function involves Dot and Cross product of 2 vectors.",
    "Operations on complex nos. : This Function takes out modulus, conjugate and argument of any given complex no.",
    "Square root : This Function takes out square root of any positive real no.",
    "Equation of a Plane: this function can determine the equation of a plane having several properties.",
};

// The last row has no line end of its own: write_line supplies it, and row 11 of the second text
// must follow directly.
constexpr const char* kListFirst =
    "\n"
    "2.Standard calculations\n"
    "3.Logarithmic\n"
    "4.Exponential\n"
    "5.Factorial\n"
    "6.Trigonometric\n"
    "7.Inverse trigonometric\n"
    "8.Integration\n"
    "9.Differentiation\n"
    "10.Quadratic equations";
constexpr const char* kListSecond =
    "11.Higher power of any no.\n"
    "12.Conversion of c-digits\n"
    "13.Conversion of units\n"
    "14.Physical constants\n"
    "15.Operation on Matrices\n"
    "16.Conversion of coordinates\n"
    "17.Operations on vectors\n"
    "18.operations on complex numbers\n"
    "19.square root\n"
    "20.equation of plane\n";

}  // namespace

// The result of dictionary is dropped here, because for a number out of range it has already
// written the message.
void help_item() {
  console::write_line("Which topic you want to search??");
  console::write_line(kListFirst);
  console::write_line(kListSecond);
  int topic;
  // topic holds no value until the read succeeds, so a failed read has to return before the lookup
  // uses it.
  if (!console::read_int(topic)) return;
  dictionary(topic);
}

int dictionary(int topic) {
  // Keeps the index below within 0 to 18: topic 1 would give -1 and topic 21 would give 19, both
  // outside the table.
  if (topic < 2 || topic > 20) {
    console::write_line("Wrong choice");
    return -1;
  }
  // Topic 5 reads kTopics[3], the factorial text, and topic 20 reads kTopics[18], the last entry.
  console::write_line(kTopics[topic - 2]);
  return 0;
}
