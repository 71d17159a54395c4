#ifndef SCICALC_KERNEL_POWER_STEP_H
#define SCICALC_KERNEL_POWER_STEP_H

#include <cstdint>

// The pass of higher_power's multiplying loop, and the loop itself, open to
// the tests that compare its shortcuts with the plain passes.

// r x base formed in extended precision and stored as a double.
double extended_times(double r, double base);

// True where the processor has the fused multiply-add that fused_times needs.
bool fused_product_available();

// The same pass in double arithmetic: true, with the product in p, when it is
// proven to equal extended_times(r, base); false near a rounding midpoint and
// outside the range where the proof holds. Only where fused_product_available().
bool fused_times(double r, double base, double& p);

// extended_times(r, base), by fused_times where the processor has it and the
// product is taken.
double product_step(double r, double base);

// r multiplied by base `passes` times, each pass as extended_times.
double repeat_times(double r, double base, std::int64_t passes);

#endif
