#ifndef SCICALC_CONVERT_CONVERT_H
#define SCICALC_CONVERT_CONVERT_H

// Menu item 12: the sub-menu of number-base conversions.
void number_bases_item();

// The five number-base conversions, each with its whole dialogue.
void binary_to_deci_s();
void binary_to_deci_us();
void deci_to_binary();
void octal_to_deci();
void hexadeci_to_deci();

// Menu item 13: the sub-menu of unit conversions.
void unit_conversions_item();

// Writes the label and the converted value of row `which` (1 to 20).
void conversion_of_units(int which, double value);

// Menu item 14: the list of physical constants.
void physical_constants_item();

// Writes the sentence of constant `which`, or "Wrong choice".
int physical_constants(int which);

#endif
