#ifndef SCICALC_KERNEL_ARCSINE_PASSES_H
#define SCICALC_KERNEL_ARCSINE_PASSES_H

#include "precision/extended.h"

#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED

// The sum of inverse_sin's series for a positive x from 2^-4000 to 2^4000,
// the very value of its loop in the portable type's steps (with the early end
// where `settles`, for x up to 1), taken in steps of the type's positive
// normal values. False where a term or the sum would leave the normal range:
// the caller then takes the type's own steps.
bool arcsine_passes(extended x, bool settles, extended& sum);

#endif

#endif
