#ifndef SCICALC_TRIG_QUADRANT_H
#define SCICALC_TRIG_QUADRANT_H

// True when the angle in degrees, reduced exactly modulo 360 into [0, 360),
// lies strictly between 90 and 270; infinities and NaN give false.
bool cosine_is_negative(float angle);

#endif
