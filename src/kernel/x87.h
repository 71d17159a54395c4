#ifndef SCICALC_KERNEL_X87_H
#define SCICALC_KERNEL_X87_H

// SCICALC_X87_SHORTCUTS is 1 where long double is the x87 80-bit format of
// x86-64. The shortcuts that lean on that format (reading its bit layout,
// standing in for an x87 step with double arithmetic whose result is proven
// equal) are compiled only then; everywhere else the plain routes run.
#if defined(__x86_64__) && defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64 && __LDBL_MAX_EXP__ == 16384
#define SCICALC_X87_SHORTCUTS 1
#else
#define SCICALC_X87_SHORTCUTS 0
#endif

#endif
