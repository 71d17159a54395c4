#ifndef SCICALC_PRECISION_X87_H
#define SCICALC_PRECISION_X87_H

// SCICALC_X87_SHORTCUTS is 1 where the extended type is long double in the
// x87 80-bit format of x86-64. The shortcuts that lean on that format (reading
// its bit layout in memory) are compiled only then; the portable extended type
// gives the same fields through its encoding(). Shortcuts whose argument is
// about IEEE double arithmetic alone, such as higher_power's fused product,
// do not depend on this.
#if defined(__x86_64__) && defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64 && __LDBL_MAX_EXP__ == 16384 && \
    !(defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED)
#define SCICALC_X87_SHORTCUTS 1
#else
#define SCICALC_X87_SHORTCUTS 0
#endif

#endif
