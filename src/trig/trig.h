#ifndef SCICALC_TRIG_TRIG_H
#define SCICALC_TRIG_TRIG_H

// Menu item 6: the six trigonometric functions of an angle in degrees.
void trigonometric_functions();

// Menu item 7: the six inverse trigonometric functions, in degrees.
void inverse_trigonometric_functions();

// Menu item 8: the antiderivative of a trigonometric function at an angle.
void integration();

// Menu item 9: the sub-menu of functions to differentiate.
void differentiation_item();

// Asks for the angle and writes the derivative of function k at it.
void differentiation(int k);

#endif
