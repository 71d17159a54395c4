#ifndef SCICALC_PRECISION_PROCESSOR_H
#define SCICALC_PRECISION_PROCESSOR_H

// True where the x87 shortcuts are compiled (precision/x87.h) and the
// processor has AVX and fused multiply-add, which the shortcuts in double
// arithmetic need; false everywhere else.
bool processor_has_fused_multiply_add();

#endif
