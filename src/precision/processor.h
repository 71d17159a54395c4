#ifndef SCICALC_PRECISION_PROCESSOR_H
#define SCICALC_PRECISION_PROCESSOR_H

// Whether the fused double product in higher_power can be taken: its argument
// is about IEEE double arithmetic and a fused multiply-add, not about the x87
// unit, so it holds with either extended type. SCICALC_FUSED_PRODUCT is 1
// where the processor must be asked whether it has FMA (x86-64), 2 where the
// target always has one (aarch64, ppc64el, s390x: __FP_FAST_FMA), 0 where it
// is never taken. SCICALC_FUSED_TARGET marks the functions that use it.
#if defined(__x86_64__)
#define SCICALC_FUSED_PRODUCT 1
#define SCICALC_FUSED_TARGET __attribute__((target("avx,fma")))
#elif defined(__FP_FAST_FMA)
#define SCICALC_FUSED_PRODUCT 2
#define SCICALC_FUSED_TARGET
#else
#define SCICALC_FUSED_PRODUCT 0
#define SCICALC_FUSED_TARGET
#endif

// True where the processor has the fused multiply-add (on x86-64 with AVX)
// that the fused product needs; false where SCICALC_FUSED_PRODUCT is 0.
bool processor_has_fused_multiply_add();

#endif
