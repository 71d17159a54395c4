/*
 * Prints a numbered menu of unit conversions, reads a choice and a value, and writes the converted
 * figure under its label. One constant table drives both the menu and the arithmetic, so the
 * number typed is the row index plus one. Each row names a rule, and convert() switches on that
 * rule instead of holding a formula per unit pair.
 */
#include "console/console.h"
#include "convert/convert.h"
#include "precision/extended.h"

namespace {

// How a row turns the value into its result.
enum class Rule { times, divided_by, fahrenheit_to_celsius, celsius_to_fahrenheit };

// One row of the conversion table: its label, its rule and its factor.
struct Row {
  const char* label;
  Rule rule;
  // Unused by the two temperature rules, whose rows hold 0 here.
  double factor;
};

// Rows 1 to 20, in menu order.
constexpr Row kRows[20] = {
    {"in-cm", Rule::times, 2.54},
    {"cm-in", Rule::divided_by, 2.54},
    {"ft-m", Rule::times, 0.3048},
    {"m-ft", Rule::divided_by, 0.3048},
    {"yd-m", Rule::times, 0.9144},
    {"m-yd", Rule::divided_by, 0.9144},
    {"mile-km", Rule::times, 1.609344},
    {"km-mile", Rule::divided_by, 1.609344},
    {"acre-m^2", Rule::times, 4046},
    {"m^2-acre", Rule::divided_by, 4046},
    {"farhenheit-celsius", Rule::fahrenheit_to_celsius, 0},
    {"celsius_farhenheit", Rule::celsius_to_fahrenheit, 0},
    {"joules-calorie", Rule::divided_by, 4.184},
    {"calorie-joule", Rule::times, 4.184},
    {"gallon-litre", Rule::times, 4.546},
    {"liter-gallon", Rule::divided_by, 4.546},
    {"atm-pascal", Rule::times, 101325},
    {"pascal-atm", Rule::divided_by, 101325},
    {"hp-W", Rule::times, 736},
    {"W-hp", Rule::divided_by, 736},
};

// The row's result, every step in extended precision, rounded once to double.
double convert(const Row& row, double value) {
  extended v = value;
  extended f = row.factor;
  switch (row.rule) {
    case Rule::times: return static_cast<double>(v * f);
    case Rule::divided_by: return static_cast<double>(v / f);
    // The offset comes off before scaling: 212 gives 180 x 5 / 9 = 100.
    case Rule::fahrenheit_to_celsius: return static_cast<double>((v - 32.0L) * 5.0L / 9.0L);
    case Rule::celsius_to_fahrenheit: return static_cast<double>(v * 9.0L / 5.0L + 32.0L);
  }
  // Reached only if a rule outside the four cases is added without its own case.
  return value;
}

}  // namespace

void conversion_of_units(int which, double value) {
  // The menu passes the typed number on unchecked, so this test keeps the table index within 0 to
  // 19; other numbers print nothing.
  if (which < 1 || which > 20) return;
  const Row& row = kRows[which - 1];
  console::write_line(row.label);
  console::write_double(convert(row, value));
  console::end_line();
}

void unit_conversions_item() {
  console::write_line("Which conversion would you like to do");
  for (int i = 0; i < 20; ++i) {
    console::write_int(i + 1);
    console::write(".");
    console::write_line(kRows[i].label);
  }
  int which;
  if (!console::read_int(which)) return;
  console::write_line("enter the value");
  double value;
  if (!console::read_double(value)) return;
  console::clear();
  conversion_of_units(which, value);
}
