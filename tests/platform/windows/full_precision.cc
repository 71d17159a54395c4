// The in-process tests compute as the program does, with 64-bit x87
// significands, whatever precision the start-up code of the test program
// left (the program sets it in its session; x87_precision_test.cc tests that).
#include "platform/windows/x87_precision.h"

namespace {

const bool full_precision = (platform::use_64_bit_significands(), true);

}  // namespace
