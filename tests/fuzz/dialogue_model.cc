/*
 * Foretells, from the typed input alone, what a calculator run has to print and how long each menu
 * pass may take. The run loop reads a choice from the shared input, hands it to the dialogue for
 * that item, and each dialogue reads its values in the order the prompts ask for them. Texts are
 * appended as exact pieces, while results become pieces known by form only, so hardly any
 * arithmetic is done beyond what decides between a result and a refusal. The dialogues return
 * nothing: the end of the input and a reason to skip the run are left in members which the loop
 * checks after each one. Every piece also adds its greatest length to a running total, from which
 * the output limit and the time allowances are worked out.
 */
#include "dialogue_model.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "typed_input.h"

namespace fuzz {

namespace {

using Got = TypedInput::Got;
using Width = TypedInput::Width;
using Kind = Piece::Kind;

// The ANSI sequences that move the cursor home and erase the screen; they count as expected output
// bytes like any other text.
const char kClear[] = "\x1b[H\x1b[2J";
// This and the texts below are matched byte for byte, so spelling, letter case, trailing spaces
// and newlines are part of the expectation. Tidying one here makes a matching output fail.
const char kBanner[] = "                          SCIENTIFIC CALCULATOR\n";
const char kFarewell[] = "                THANKS FOR USING CALCULATOR\n";
const char kMenu[] =
    "\nOPERATIONS THAT CAN BE PERFORMED\n\n1.HELP\n2.Standard calculations\n3.Logarithmic\n4.Exponential\n"
    "5.Factorial\n6.Trigonometric\n7.Inverse trigonometric\n8.Integration\n9.Differentiation\n"
    "10.Quadratic equations\n11.Higher power of any no.\n12.Conversion of c-digits\n13.Conversion of units\n"
    "14.Physical constants\n15.Operation on Matrices\n16.Conversion of coordinates\n17.Operations on vectors\n"
    "18.Operations on complex numbers\n19.Square root\n20.Equation of plane\n\n"
    "21.Enter -1 to close the calculator\n                    ENTER THE OPERATION TO BE PERFORMED\n";
// Expected for certain from the square root of a negative number, but only as an optional piece
// where the complaint depends on a computed cosine.
const char kSerious[] = "Are you serious???\n";

const char kTopicList[] =
    "Which topic you want to search??\n\n2.Standard calculations\n3.Logarithmic\n4.Exponential\n5.Factorial\n"
    "6.Trigonometric\n7.Inverse trigonometric\n8.Integration\n9.Differentiation\n10.Quadratic equations\n"
    "11.Higher power of any no.\n12.Conversion of c-digits\n13.Conversion of units\n14.Physical constants\n"
    "15.Operation on Matrices\n16.Conversion of coordinates\n17.Operations on vectors\n"
    "18.operations on complex numbers\n19.square root\n20.equation of plane\n\n";

// Help texts of topics 2 to 20.
const char* const kTopics[19] = {
    "Standard Calculations : It involves general mathematical operations such as addition,subtraction,"
    "multiplication and division.",
    "Logarithmic : It takes out log value of any real +ve number.",
    "Exponential : Logarithmic scales reduce wide-ranging quantities to smaller scopes.",
    "Factorial : The factorial operation is encountered in many areas of mathematics, notably in combinatorics, "
    "algebra, and mathematical analysis. ",
    "Trignometric : It includes 6 ratios of sides of a right angled triangle i.e. sin,cos,tan,cot,cosec and sec.",
    "Inverse Trigonometric : This function can take out a specific value of angle if given a value of any ratio.",
    " Integration : The operation of calculating the area between the curve of a function on the x-axis or y-axis.",
    " Differentiation : The derivative of a function of a real variable measures the sensitivity to change of a "
    "quantity.",
    "Quadratic Equations : This Function takes out the root of any quadratic function.",
    "Higher power of Any no. : This function is to calculate higher power of any real number.",
    "Conversion Of Digits : This function converts one form of no. to another form i.e. decimal to binary,binary "
    "to hexadecimal etc...",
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

// Unit conversions 1 to 20, by label.
const char* const kUnits[20] = {
    "in-cm",
    "cm-in",
    "ft-m",
    "m-ft",
    "yd-m",
    "m-yd",
    "mile-km",
    "km-mile",
    "acre-m^2",
    "m^2-acre",
    "farhenheit-celsius",
    "celsius_farhenheit",
    "joules-calorie",
    "calorie-joule",
    "gallon-litre",
    "liter-gallon",
    "atm-pascal",
    "pascal-atm",
    "hp-W",
    "W-hp",
};

// Physical constants 1 to 21: menu text and answer line.
const char* const kConstants[21][2] = {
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

// One row of the items that take an angle (6, 8 and 9): its prompt (the
// derivatives ask before the row is known), the label of its result, whether
// the result line is ended, and whether the cosine's square root is taken (it
// may complain about 1 - s*s < 0).
struct AngleRow {
  // Left empty in the derivative rows, which never have it read.
  const char* prompt;
  // May be empty, as for the sine; text() then adds no piece at all.
  const char* label;
  bool ended;
  // Rows with this set get the complaint as an optional piece ahead of the label.
  bool root;
};

// Indexed by the typed row less 1, in the order of the item's own sub-menu. The prompts differ in
// the case of their first letter, so they cannot be folded into one string.
const AngleRow kTrigRows[6] = {
    {"Give angle in degree:\n", "", false, false},        {"Give angle in degree:\n", "Answer=", true, true},
    {"give angle in degree:\n", "Answer=", false, true},  {"Give angle in degree:\n", "Answer=", false, true},
    {"Give angle in degree:\n", "Answer=", false, false}, {"give angle in degree:\n", "Answer=", false, true},
};
// Here row 4 is sec and row 6 is cot, while the trigonometric sub-menu has cot at 4 and sec at 6,
// so rows cannot be carried over between the tables by number.
const AngleRow kIntegralRows[6] = {
    {"give angle in degree:\n", "Answer=", true, true},  {"Give angle in degree:\n", "Answer=", false, false},
    {"Give angle in degree:\n", "Answer=", false, true}, {"Give angle in degree:\n", "Answer=", false, true},
    {"Give angle in degree:\n", "Answer=", false, true}, {"Give angle in degree:\n", "Answer=", false, false},
};
// Each label opens a bracket that angle_item closes after the angle, giving a line such as
// sin'(30)=0.5 in form.
const AngleRow kDerivativeRows[6] = {
    {"", "sin'(", true, true},  {"", "cos'(", true, false},   {"", "tan'(", true, true},
    {"", "sec'(", false, true}, {"", "cosec'(", false, true}, {"", "cot'(", false, false},
};

// Room for one number of either kind in the longest output.
constexpr std::size_t kRealBytes = 16;
// A 64-bit whole needs at most 20 characters, as -9223372036854775808 does, so 24 is an upper
// bound. Too small a figure would understate the output and the time allowance.
constexpr std::size_t kWholeBytes = 24;

// Plays one run from start to end. The dialogues share the reader and the expectation being built,
// so each must read exactly the values its prompts call for, or every later read is out of step.
class Model {
 public:
  Model(std::string_view input, bool terminal, const Limits& limits)
      : in_(input), terminal_(terminal), limits_(limits) {}

  // Loops over menu passes until -1, the end of the input or a skip. The banner is added before
  // the first pass opens, so it lies ahead of that pass's first piece and its bytes are charged to
  // no pass.
  Expected run() {
    clear();
    text(kBanner);
    for (;;) {
      begin_pass();
      text(kMenu);
      long long choice;
      Got got = in_.whole(choice);
      if (got == Got::end) {
        // Set before leaving the loop, because the menu was already printed for this pass and it
        // still needs a name in reports.
        ex_.passes.back().choice = "end of input";
        break;
      }
      // A refused token leaves no number to report, so the value is looked at only when one was
      // read.
      ex_.passes.back().choice = got == Got::refused ? "not a number" : std::to_string(choice);
      if (got == Got::refused) {
        in_.drop_line();
        // 0 is no item, so a refused token goes on to the same "Wrong choice" answer as a number
        // out of range; without this the tests below would use a value that was never read.
        choice = 0;
      }
      if (choice == -1) {
        // Leaving by -1 clears the screen before the farewell, whereas the end of the input prints
        // it below whatever is shown.
        clear();
        text(kFarewell);
        return finish();
      }
      // No operation: nothing is cleared, so the last answer stays in view.
      if (choice < 1 || choice > 20) {
        text("Wrong choice\n");
      } else {
        clear();
        item(static_cast<int>(choice));
      }
      // Tested once per pass, after the dialogue has added its pieces. If the dialogue had already
      // given a reason to skip, this one replaces it.
      if (ex_.most_bytes > limits_.most_output)
        skip("the output could pass " + std::to_string(limits_.most_output) + " bytes");
      // Comes before the test for the end of the input, so a skipped run gets no farewell and its
      // last pass keeps an allowance without the charges for bytes. Only the reason matters then.
      if (!ex_.skipped.empty()) return std::move(ex_);
      if (ended_) break;
    }
    // The input ended: the farewell beneath what is on the screen.
    text(kFarewell);
    return finish();
  }

 private:
  // A pass may take its fixed time and more for each byte it may write and
  // each byte it reads; the last pass may read all the input that is left.
  void begin_pass() {
    // The previous pass must be closed before the two marks below move, since its charges are the
    // differences from them.
    if (!ex_.passes.empty()) end_pass(in_.taken());
    pass_bytes_ = ex_.most_bytes;
    pass_read_ = in_.taken();
    ex_.passes.push_back({ex_.pieces.size(), "", limits_.pass_ns});
  }
  Expected finish() {
    // Charges the last pass for the input up to its very end, not just up to what the model has
    // read.
    end_pass(in_.size());
    return std::move(ex_);
  }
  void end_pass(std::size_t read_up_to) {
    // Adds to the fixed time set when the pass was opened. A pass that may write 100 bytes and
    // reads 5 gets 100 * byte_ns + 5 * read_byte_ns more; the widening to 64 bits comes before the
    // products.
    ex_.passes.back().allowance_ns += static_cast<std::int64_t>(ex_.most_bytes - pass_bytes_) * limits_.byte_ns +
                                      static_cast<std::int64_t>(read_up_to - pass_read_) * limits_.read_byte_ns;
  }

  // The one place where pieces are appended, which keeps most_bytes equal to the sum of their
  // greatest lengths. For example, "Answer=" and a real after it add 7 + 16 = 23.
  void add(Kind kind, std::string bytes, std::size_t room) {
    ex_.most_bytes += room;
    ex_.pieces.push_back({kind, std::move(bytes)});
  }
  void text(std::string bytes) {
    // An empty label must not leave an empty piece behind, as it would shift nothing in the output
    // yet still be counted among the pieces.
    if (bytes.empty()) return;
    // The size is taken before the string is moved from; afterwards it could no longer be relied
    // on.
    std::size_t room = bytes.size();
    add(Kind::text, std::move(bytes), room);
  }
  // Counted at full length although it may not appear, because most_bytes is an upper bound.
  void maybe(std::string bytes) {
    std::size_t room = bytes.size();
    add(Kind::optional, std::move(bytes), room);
  }
  void real() { add(Kind::real, "", kRealBytes); }
  void whole() { add(Kind::whole, "", kWholeBytes); }
  void clear() {
    // When the output is not a terminal no piece is added, so the dialogues can call this without
    // asking.
    if (terminal_) text(kClear);
  }
  // Marks the input as one not to run; the model stops at the end of the pass.
  void skip(std::string why) { ex_.skipped = std::move(why); }

  // A read inside a dialogue: a refused token ends the dialogue with
  // "Wrong input" and drops the rest of its line; the end of input ends the run.
  bool accept(Got got) {
    if (got == Got::number) return true;
    if (got == Got::end) {
      ended_ = true;
    } else {
      text("Wrong input\n");
      // Without this the rest of the refused line would be read as the next menu choice.
      in_.drop_line();
    }
    return false;
  }
  bool read_whole(long long& value) { return accept(in_.whole(value)); }
  bool read_real(Width width, long double& value) { return accept(in_.real(width, value)); }
  // Reads values that only have to be acceptable, not known. It stops at the first failed read, so
  // a huge count costs no more than the input can supply.
  bool read_reals(Width width, long long count) {
    long double ignored;
    for (long long i = 0; i < count; ++i) {
      if (!read_real(width, ignored)) return false;
    }
    return true;
  }

  // Expects 1 to 20, which run() has checked; there is no case for anything else.
  void item(int choice) {
    switch (choice) {
      case 1:
        return help();
      case 2:
        return standard();
      case 3:
        return one_value("Enter no. whose logarithmic value to be calculated\n", "Answer is:", Refuse::not_positive);
      case 4:
        return one_value("Enter no. whose exponential value to be calculated\n", "Answer is:", Refuse::none);
      case 5:
        return one_value("Enter no.", "Factorial:", Refuse::negative);
      case 6:
        return angle_item("1.sin\n2.cos\n3.tan\n4.cot\n5.cosec\n6.sec\ntrignometric function to be performed\n",
                          kTrigRows, Width::single_precision, false);
      case 7:
        return inverse();
      case 8:
        return angle_item("Which operation you want to perform??\n1.sin\n2.cos\n3.tan\n4.sec\n5.cosec\n6.cot\n",
                          kIntegralRows, Width::double_precision, false);
      case 9:
        return angle_item(
            "which function you need to do\n1.sin\n2.cos\n3.tan\n4.sec\n5.cosec\n6.cot\n"
            "Enter your choice\n",
            kDerivativeRows, Width::double_precision, true);
      case 10:
        return quadratic();
      case 11:
        return power();
      case 12:
        return bases();
      case 13:
        return units();
      case 14:
        return constants();
      case 15:
        return matrices();
      case 16:
        return coordinates();
      case 17:
        return vectors();
      case 18:
        return complex();
      case 19:
        return square_root();
      case 20:
        return plane();
    }
  }

  void help() {
    text(kTopicList);
    long long topic;
    if (!read_whole(topic)) return;
    // Topic 2 is the first entry of the table, hence the offset; topic 1, help itself, is a wrong
    // choice.
    if (topic >= 2 && topic <= 20) {
      text(std::string(kTopics[topic - 2]) + "\n");
    } else {
      text("Wrong choice\n");
    }
  }

  void standard() {
    text(
        "1.Addition\n2.Subtraction\n3.Multiplication\n4.Division\n5.Permutation\n6.Combination\n"
        "Enter the operation to be performed");
    long long row;
    // The row is read before the second clearing, so a refused row leaves the sub-menu on the
    // screen with "Wrong input" beneath it.
    if (!read_whole(row)) return;
    clear();
    static const char* const kLabels[4] = {"Sum is=", "Difference is=", "Product is=", "Quotient is="};
    // A row outside 1 to 6 is not refused: it prints nothing and the menu follows.
    if (row >= 1 && row <= 4) {
      text(row == 4 ? "Enter 2 number(divisor,dividend)\n" : "Enter 2 number\n");
      if (!read_reals(Width::double_precision, 2)) return;
      text(kLabels[row - 1]);
      // No operand is ruled out, not even a zero in a division, since a real piece also matches
      // inf and nan.
      real();
      text("\n");
    } else if (row == 5 || row == 6) {
      text(row == 5 ? "Enter 2 number(nPm)[n>m]\n" : "Enter 2 number(nCm)[n>m]\n");
      long long n, m;
      if (!read_whole(n) || !read_whole(m)) return;
      // The order matters: fits_in_64_bits relies on n > m >= 0, and the short-circuit keeps other
      // pairs away from it.
      if (!(n > m && m >= 0 && fits_in_64_bits(row == 5, n, m))) {
        text("Wrong input\n");
        return;
      }
      text(row == 5 ? "answer=" : "Answer=");
      // Permutations are expected as a whole number with all digits, combinations in the six-digit
      // format, even though both must pass the same 64-bit test.
      if (row == 5) {
        whole();
      } else {
        real();
      }
      text("\n");
    }
  }

  // Whether n!/(n-m)! (permutations) or n!/(m!(n-m)!) can be held in 64 bits, unsigned.
  static bool fits_in_64_bits(bool permutations, long long n, long long m) {
    // The running value stays within 64 bits before each step and a factor is below 2^63, so a
    // product fits in 128 bits and can be compared before it is given up.
    const unsigned __int128 most = ~static_cast<unsigned long long>(0);
    unsigned __int128 value = 1;
    if (permutations) {
      // Multiplies n down to n-m+1. For n 20 and m 19 this is 20!, which fits; for n 21 and m 20
      // it is 21!, which does not. As n > m every factor is at least 2, so even for a huge m the
      // loop leaves within some 64 steps.
      for (long long factor = n; factor > n - m; --factor) {
        value *= static_cast<unsigned long long>(factor);
        if (value > most) return false;
      }
      return true;
    }
    // Uses the symmetry of the two counts, so that the loop is short and the value never falls as
    // it goes; passing the limit midway then means that the result passes it too.
    long long k = m < n - m ? m : n - m;
    for (long long i = 0; i < k; ++i) {
      // Multiplies before dividing, and the division is exact because each step yields a binomial
      // itself. For n 5 and m 2 the values are 1 * 5 / 1 = 5, then 5 * 4 / 2 = 10.
      value = value * static_cast<unsigned long long>(n - i) / static_cast<unsigned long long>(i + 1);
      if (value > most) return false;
    }
    return true;
  }

  // Which values items 3, 4 and 5 refuse.
  enum class Refuse { none, not_positive, negative };

  // Items 3, 4 and 5: one real and its result.
  void one_value(const char* prompt, const char* label, Refuse refuse) {
    text(prompt);
    long double x;
    if (!read_real(Width::double_precision, x)) return;
    // Zero is refused for the logarithm but accepted for the factorial, which is why there are two
    // kinds of refusal.
    if ((refuse == Refuse::not_positive && x <= 0) || (refuse == Refuse::negative && x < 0)) {
      text("Wrong input\n");
      return;
    }
    text(label);
    real();
    text("\n");
  }

  // Items 6, 8 and 9: a sub-menu of six rows and one angle. The derivative
  // item asks for the angle whatever the row, clears nothing, and shows the
  // angle in its result.
  void angle_item(const char* menu, const AngleRow (&rows)[6], Width width, bool derivative) {
    text(menu);
    long long row;
    if (!read_whole(row)) return;
    const bool offered = row >= 1 && row <= 6;
    if (!derivative) clear();
    // An unknown row ends the item here, after the clearing and before any prompt; this also keeps
    // the table lookup below within its six rows.
    if (!derivative && !offered) return;
    text(derivative ? "Enter value of angle\n" : rows[row - 1].prompt);
    long double angle;
    // For a derivative with an unknown row the angle is still taken from the input, and only then
    // does the item end without a result. Leaving earlier would let the angle be read as a menu
    // choice.
    if (!read_real(width, angle) || !offered) return;
    const AngleRow& r = rows[row - 1];
    if (r.root) maybe(kSerious);
    text(r.label);
    if (derivative) {
      // This first number is the angle repeated, the one after the bracket is the result.
      real();
      text(")=");
    }
    real();
    if (r.ended) text("\n");
  }

  void inverse() {
    text(
        "which operation you want to perform\n1.arc sine\n2.arc cos\n3.arc tan\n4.arc cot\n5.arc sec\n"
        "6.arc cosec\n");
    long long row;
    if (!read_whole(row)) return;
    // The number is asked for whatever the row, so it must be read before the row is judged.
    text("Enter the number\n");
    long double v;
    if (!read_real(Width::extended_precision, v)) return;
    clear();
    if (row < 1 || row > 6) return;
    // The bounds themselves are accepted: rows 1 and 2 take -1 to 1 inclusive, rows 5 and 6 take
    // everything except what lies strictly between. Neither message ends its line, so the menu
    // follows straight on.
    if ((row <= 2 && (v < -1 || v > 1))) return text("invallid input");
    if ((row >= 5 && v > -1 && v < 1)) return text("invalid output");
    text(row <= 4 ? "The ans is= " : "The ans is=");
    real();
    text("\n");
  }

  void quadratic() {
    text("Quadratic equation should be of form a(x*x)+b(x)+c\nGive the value of a,b and c respectively\n");
    long long a, b, c;
    if (!read_whole(a) || !read_whole(b) || !read_whole(c)) return;
    // The sign alone picks the form of the answer, so it is worked out in integers where rounding
    // cannot turn a small difference into 0. For 1, -3, 2 it is 9 - 8 = 1: two roots.
    __int128 discriminant = static_cast<__int128>(b) * b - static_cast<__int128>(4 * a) * c;
    if (discriminant > 0) {
      text("Real and distinct roots\nRoot1:");
      real();
      text("Root2: ");
      real();
    } else if (discriminant < 0) {
      text("Imaginary roots\n");
    } else {
      text(" Real and equal roots: ");
      real();
    }
  }

  void power() {
    text("Enter the no.\n");
    long double base, exponent;
    if (!read_real(Width::double_precision, base)) return;
    text("Power to be calculated(any Integer)\n");
    if (!read_real(Width::double_precision, exponent)) return;
    // Each step multiplies (or divides) once; the steps may stop once the
    // result settles at 0, +-1, +-inf.
    std::int64_t steps = power_steps(std::fabs(static_cast<double>(base)), std::fabs(static_cast<double>(exponent)));
    power_steps_ += steps;
    // The total covers the whole run, so several moderate powers can pass the limit together. The
    // item stops without a result, as a skipped run is never compared.
    if (power_steps_ > limits_.most_power_steps) {
      skip("higher power asks for " + std::to_string(power_steps_) + " steps");
      return;
    }
    // Charged to the pass in which the power is asked for, on top of the bytes that end_pass adds
    // later.
    ex_.passes.back().allowance_ns += steps * limits_.power_step_ns;
    real();
    text("th power of ");
    real();
    text(" is ");
    real();
    text("\n");
  }

  // At most how many steps base^exponent takes before it ends or settles (a
  // rounded product of about 1 + d per step moves at least half as fast as
  // the exact one).
  static std::int64_t power_steps(double base, double exponent) {
    // Written as a negation so that a nan exponent also gives 0 steps, as does a fraction below 1.
    if (!(exponent >= 1)) return 0;
    if (exponent >= 2147483647.0) return 0;  // too many steps to count: the program may not count them
    std::int64_t steps = static_cast<std::int64_t>(exponent);
    // Bases 0 and 1 are handled apart because the logarithm below would be infinite or zero; they
    // settle at once, so 3 steps are enough.
    if (base == 0 || base == 1) return steps < 3 ? steps : 3;
    // A double overflows near e^710 and vanishes near e^-745, so dividing by the logarithm gives
    // the steps to get there, doubled for rounding and with 16 to spare. For base 2 that is 1420 /
    // 0.693 + 16, about 2064: an exponent of 10 counts 10 steps, one of 1000000 only 2064.
    double to_settle = 2 * (base > 1 ? 710 : 745) / std::fabs(std::log(base)) + 16;
    return to_settle < static_cast<double>(steps) ? static_cast<std::int64_t>(to_settle) : steps;
  }

  void bases() {
    text(
        "Which conversion you want to perform\n1.Binary to decimal(signed)\n2.Binary to decimal(unsigned)\n"
        "3.Decimal to Binary\n4.Octal to decimal(signed)\n5.Hexadecimal to decimal\n");
    long long row;
    if (!read_whole(row)) return;
    clear();
    if (row == 1 || row == 2) return binary(row == 1);
    if (row == 3) return decimal_to_binary();
    if (row == 4 || row == 5) {
      text(row == 4 ? "Give an octal number : \n" : "Give an hexadecimal number(0x is understood) : \n");
      long long n;
      if (!read_whole(n)) return;
      text("Answer: ");
      // The value is not converted here; any whole number is accepted as the answer.
      whole();
    }
  }

  // A binary number typed as its length and its digits. The signed form
  // with a leading 1 is a real; the others are whole sums that must fit 64
  // bits (from -2^63 to 2^64 - 1, no digit other than 0 at place 64 or above).
  void binary(bool with_sign) {
    text("Enter the length of binary:\n");
    long long length;
    if (!read_whole(length)) return;
    if (length < 1) return text("Wrong input\n");
    text("Digits should contain only 0 or 1\n");
    std::vector<long long> digits;
    // The length may be far greater than the input holds; the failed read at its end stops the
    // loop, so the vector grows only with digits really typed.
    for (long long k = 0; k < length; ++k) {
      long long d;
      if (!read_whole(d)) return;
      digits.push_back(d);
    }
    if (with_sign && digits[0] == 1) {
      text("Answer is: ");
      real();
      text("\n");
      return;
    }
    __int128 sum = 0;
    bool fits = true;
    // In the signed form the first digit is left out of the sum. Unsigned 1 0 1 1 gives 8 + 2 + 1
    // = 11, and signed 0 1 1 gives 3.
    for (std::size_t k = with_sign ? 1 : 0; k < digits.size(); ++k) {
      std::size_t place = digits.size() - 1 - k;
      // Zeros are passed over before the place is tested, so any number of leading zeros is
      // allowed.
      if (digits[k] == 0) continue;
      if (place >= 64) {
        fits = false;
        break;
      }
      // Digits other than 0 and 1 are summed as typed: a 2 at place 1 adds 4. With places up to 63
      // and digits of 64 bits the sum stays below 2^127, so it cannot overflow before the range
      // test.
      sum += static_cast<__int128>(digits[k]) * (static_cast<__int128>(1) << place);
    }
    const __int128 lowest = -(static_cast<__int128>(1) << 63);
    const __int128 highest = (static_cast<__int128>(1) << 64) - 1;
    if (!fits || sum < lowest || sum > highest) return text("Wrong input\n");
    text("Answer is: ");
    whole();
    text("\n");
  }

  // The places of the number down to its leading 1; 0 and 1 show all hundred.
  void decimal_to_binary() {
    text("Enter the decimal number\n");
    long long d;
    if (!read_whole(d)) return;
    std::string shown = d < 0 ? "-" : "";
    unsigned long long magnitude = static_cast<unsigned long long>(d < 0 ? -d : d);
    // These two are padded to a hundred places: 1 gives 99 zeros and a 1, and -1 the same behind a
    // minus sign.
    if (magnitude < 2) {
      shown += std::string(99, '0') + (magnitude == 1 ? "1" : "0");
    } else {
      std::string places;
      // Remainders come lowest place first, so each goes in at the front: 6 yields 0, 1, 1 and
      // shows 110.
      for (; magnitude != 0; magnitude /= 2) places.insert(places.begin(), static_cast<char>('0' + magnitude % 2));
      shown += places;
    }
    text(shown);
  }

  void units() {
    std::string menu = "Which conversion would you like to do\n";
    // The same labels serve the menu and the heading of the result, so a change to one alters
    // both.
    for (int i = 0; i < 20; ++i) menu += std::to_string(i + 1) + "." + kUnits[i] + "\n";
    text(menu);
    long long row;
    if (!read_whole(row)) return;
    text("enter the value\n");
    long double value;
    if (!read_real(Width::double_precision, value)) return;
    clear();
    // The value has been read and the screen cleared by now; an unknown row merely ends the item
    // in silence.
    if (row < 1 || row > 20) return;
    text(std::string(kUnits[row - 1]) + "\n");
    real();
    text("\n");
  }

  void constants() {
    std::string menu = "Which physical constant do you want to know about\n";
    for (const auto& row : kConstants) menu += std::string(row[0]) + "\n";
    text(menu + "Enter your choice\n");
    long long row;
    if (!read_whole(row)) return;
    clear();
    text(row >= 1 && row <= 21 ? std::string(kConstants[row - 1][1]) + "\n" : "Wrong choice\n");
  }

  void matrices() {
    text(
        "Operation to be done-\n1.Matrix addition\n2.Matrix subtraction\n3.Matrix multiplication\n"
        "4.Determinant\n");
    long long row;
    if (!read_whole(row)) return;
    clear();
    if (row == 4) return determinant();
    if (row < 1 || row > 3) return;
    long long r1, c1, r2, c2;
    text("Give order of matrix 1\n");
    if (!read_whole(r1) || !read_whole(c1)) return;
    text("Give order of matrix 2\n");
    if (!read_whole(r2) || !read_whole(c2)) return;
    if (row == 3) {
      // Tested before any element is read, so elements typed after an impossible order are taken
      // as menu choices.
      if (c1 != r2) return text("Matrix multiplication not possible\n");
      if (!read_reals(Width::double_precision, elements(r1, c1)) ||
          !read_reals(Width::double_precision, elements(r2, c2))) {
        return;
      }
      return result_matrix(r1, c2);
    }
    if (r1 != r2 || c1 != c2) return text(row == 1 ? "Addition not possible\n" : "Subtraction not possible\n");
    text(row == 1 ? "Enter matrix a\n" : "Give elements of matrix a(row wise)\n");
    if (!read_reals(Width::double_precision, elements(r1, c1))) return;
    text(row == 1 ? "Enter matrix b\n" : "Give elements of matrix b(row wise)\n");
    // The orders are known to be equal here, so the first one serves for both matrices.
    if (!read_reals(Width::double_precision, elements(r1, c1))) return;
    result_matrix(r1, c1);
  }

  // The number of elements of a matrix of that order; none for an order of 0 or less.
  static long long elements(long long rows, long long columns) { return rows > 0 && columns > 0 ? rows * columns : 0; }

  // Rows of entries "Answer=" x " ", each row ended.
  void result_matrix(long long rows, long long columns) {
    long long entries = elements(rows, columns);
    // Checked before the loop, which would otherwise build a piece list for an enormous result.
    // The 8 is "Answer=" and the space, so a 2 x 3 result counts 6 * 24 = 144 bytes; the row ends
    // are left to the check in run().
    if (static_cast<double>(entries) * (8 + kRealBytes) + ex_.most_bytes > static_cast<double>(limits_.most_output)) {
      skip("a product of " + std::to_string(rows) + " x " + std::to_string(columns) + " entries");
      return;
    }
    if (entries == 0) return;
    for (long long i = 0; i < rows; ++i) {
      for (long long j = 0; j < columns; ++j) {
        text("Answer=");
        real();
        text(" ");
      }
      text("\n");
    }
  }

  void determinant() {
    text("Type of matrix\n1. 2x2\n2. 3x3\n");
    long long type;
    if (!read_whole(type)) return;
    if (type != 1 && type != 2) return text("Wrong choice\n");
    text(type == 1 ? "give elements\n" : "Give elements\n");
    if (!read_reals(Width::double_precision, type == 1 ? 4 : 9)) return;
    text("Answer=");
    real();
  }

  void coordinates() {
    text("Type of conversion:\n1.(x,y) to polar coordinates\n2.Polar to (x,y) coordinates\nGive your choices\n");
    long long row;
    if (!read_whole(row)) return;
    if (row != 1 && row != 2) return text("Wrong choice\n");
    text(row == 1 ? "Enter cartesian coordinates(x,y)\n" : "enter r(distance from origin) and angle\n");
    if (!read_reals(Width::single_precision, 2)) return;
    if (row == 1) {
      text("Polar coordinates are: \n(");
    } else {
      // The complaint may come before the heading in this direction only, so it is placed ahead of
      // it as an optional piece.
      maybe(kSerious);
      text("cartesion coordinates are:\nAnswer=(");
    }
    real();
    text(",");
    real();
    text(")\n");
  }

  void vectors() {
    text("Enter the operation to be performed\n1.Scalar product\n2.Vector product\n");
    long long row;
    if (!read_whole(row)) return;
    // Unlike the coordinates item, an unknown row gets no message here.
    if (row != 1 && row != 2) return;
    text("Enter first vector(x,y,z)\n");
    if (!read_reals(Width::double_precision, 3)) return;
    text("Enter second vector(x,y,z)\n");
    if (!read_reals(Width::double_precision, 3)) return;
    if (row == 1) {
      text("Scalar product is:");
      real();
      text("\n");
      return;
    }
    text("Answer=");
    real();
    text("i+");
    real();
    text("j+");
    real();
    text("k\n");
  }

  void complex() {
    text("Enter the compex no. in form a+ib(a is real part and b is imaginary part\n");
    // Both parts are read before the operation is offered, so even an unknown operation uses up
    // two numbers.
    if (!read_reals(Width::double_precision, 2)) return;
    text("Which operation would you like to do?\n1.Conjugate\n2.Argument\n3.Modulus\n");
    long long row;
    if (!read_whole(row)) return;
    clear();
    if (row == 1) {
      text("conjugate is: ");
      real();
      text(",i(");
      real();
      text(")\n");
    } else if (row == 2 || row == 3) {
      text(row == 2 ? "The ans is =" : "Modulus is:");
      real();
      text("\n");
    }
  }

  void square_root() {
    text("Enter the number\n");
    long double x;
    if (!read_real(Width::double_precision, x)) return;
    // The complaint does not end the item: the result line follows for a negative number as well.
    if (x < 0) text(kSerious);
    text("Square root of ");
    real();
    text(" is ");
    real();
    text("\n");
  }

  void plane() {
    text(
        "In which form do you want to take out the eqn.\n1. A normal and a point is given.\n"
        "2. three points are given.\n");
    long long row;
    if (!read_whole(row)) return;
    clear();
    if (row == 1) {
      text("Give direction ratio of normal of the plane:\n");
      if (!read_reals(Width::double_precision, 3)) return;
      text("Give points(x,y,z) in the form of (p1,p2,p3) through which plane is passing.\n");
      if (!read_reals(Width::double_precision, 3)) return;
    } else if (row == 2) {
      // Each point has its own prompt and read, so a refused value in the second point means that
      // the third prompt never appears.
      for (const char* prompt :
           {"Enter first point(x,y,z)\n", "Enter second point(x,y,z)\n", "Enter third point(x,y,z)\n"}) {
        text(prompt);
        if (!read_reals(Width::double_precision, 3)) return;
      }
    } else {
      return;
    }
    // Both forms meet here: three coefficients and the constant, all known by form only.
    text("(");
    real();
    text(")x+(");
    real();
    text(")y+(");
    real();
    text(")z=");
    real();
    text("\n");
  }

  TypedInput in_;
  bool terminal_;
  Limits limits_;
  // Moved out when the run ends, so a Model can be run only once.
  Expected ex_;
  // Set by a read inside a dialogue; the end of the input at the menu leaves the loop directly.
  bool ended_ = false;
  std::int64_t power_steps_ = 0;
  std::size_t pass_bytes_ = 0;  // the most bytes before the current pass
  std::size_t pass_read_ = 0;   // the input its reads had taken when it began
};

}  // namespace

// Builds a new Model for each call, so no count or position carries over from one run to the next.
Expected expect_run(std::string_view input, bool terminal, const Limits& limits) {
  return Model(input, terminal, limits).run();
}

}  // namespace fuzz
