#ifndef SCICALC_KERNEL_REDUCTION_H
#define SCICALC_KERNEL_REDUCTION_H

// The angle in degrees brought into [-180, 180] as the sine does it: whole
// turns taken away one single-precision step at a time (a positive angle ends
// in (-180, 180], a negative one in [-180, 180)); from 2^33 on, where a step
// no longer changes the angle, its exact remainder instead. NaN for NaN and
// infinities.
float reduce_degrees(float angle);

#endif
