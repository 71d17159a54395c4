#ifndef SCICALC_GEOMETRY_GEOMETRY_H
#define SCICALC_GEOMETRY_GEOMETRY_H

// Menu item 15: the sub-menu of matrix operations.
void matrix_operations();

// The three matrix operations, each with its whole dialogue.
void matrix_addition();
void matrix_subtraction();
void matrix_multiplication();

// Reads a 2 x 2 or 3 x 3 matrix and gives its determinant in value; false when
// there is none (a type other than the two, answered "Wrong choice", or input
// that ran out), and then nothing may be printed for it.
bool determinant(double& value);

// Menu item 16: cartesian to polar coordinates and back.
void conversion_of_points();

// Menu item 17: the scalar and vector products of two vectors.
void scalar_product();

// Menu item 18: conjugate, argument and modulus of a complex number.
void complex_numbers();

// Menu item 20: the equation of a plane.
void equation_of_plane();

#endif
