/*
 * Holds the single program-wide copy of the state begin and advance share.
 */
#include "kernel/work.h"

namespace work {

volatile std::sig_atomic_t stop_asked = 0;
volatile std::sig_atomic_t stop = 0;
std::atomic<std::int64_t> done{0};
std::atomic<std::int64_t> total{0};
void (*look_out)() = nullptr;

}  // namespace work
