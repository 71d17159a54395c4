#include "platform/windows/x87_precision.h"

namespace platform {

namespace {

// Bits 8 and 9 of the control word: 0 is 24 bits, 2 is 53, 3 is 64.
constexpr unsigned short kPrecisionField = 0x300;

unsigned short control_word() {
  unsigned short word = 0;
  __asm__ volatile("fnstcw %0" : "=m"(word));
  return word;
}

}  // namespace

int x87_significand_bits() {
  switch ((control_word() & kPrecisionField) >> 8) {
    case 0:
      return 24;
    case 2:
      return 53;
    default:
      return 64;
  }
}

void use_64_bit_significands() {
  unsigned short word = control_word() | kPrecisionField;
  __asm__ volatile("fldcw %0" : : "m"(word));
}

}  // namespace platform
