#ifndef SCICALC_KERNEL_QUADRANT_H
#define SCICALC_KERNEL_QUADRANT_H

// The sign and size of the cosine, derived from the kernel's sine. Shared by
// the trigonometric items and the polar conversion of the coordinates item.

// True when the angle in degrees, reduced exactly modulo 360 into [0, 360),
// lies strictly between 90 and 270; infinities and NaN give false.
bool cosine_is_negative(float angle);

// The magnitude of the cosine from the single-precision sine s: the root of
// 1 - s * s, every step stored as single precision.
float cosine_magnitude(float s);

// That magnitude, negated when the angle's cosine is negative.
float signed_cosine(float angle, float s);

#endif
