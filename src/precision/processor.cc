#include "precision/processor.h"

#if SCICALC_FUSED_PRODUCT == 1 && __has_include(<sys/platform/x86.h>)

// The header's inline functions return C's _Bool, which C++ under clang lacks.
#define _Bool bool
#include <sys/platform/x86.h>
#undef _Bool

// The GNU C library has looked at the processor already, so asking costs
// nothing: no start-up work of the compiler's own feature checks.
bool processor_has_fused_multiply_add() { return CPU_FEATURE_ACTIVE(AVX) && CPU_FEATURE_ACTIVE(FMA); }

#elif SCICALC_FUSED_PRODUCT == 1

// Without that library (Windows), the compiler's own look at the processor.
bool processor_has_fused_multiply_add() { return __builtin_cpu_supports("avx") && __builtin_cpu_supports("fma"); }

#else

bool processor_has_fused_multiply_add() { return SCICALC_FUSED_PRODUCT == 2; }

#endif
