// The x87 precision control: with 53-bit significands the kernel's extended
// steps round as double does and the digits change; the program sets 64.
#include "platform/windows/x87_precision.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "platform/platform.h"

#include "process.h"
#include "transcript.h"

namespace {

void set_control_word(unsigned short word) { __asm__ volatile("fldcw %0" : : "m"(word)); }

unsigned short control_word() {
  unsigned short word = 0;
  __asm__ volatile("fnstcw %0" : "=m"(word));
  return word;
}

int bits_in_session = 0;

// The return value serves as a status, so the precision seen during the session goes out through
// bits_in_session.
int note_bits() {
  bits_in_session = platform::x87_significand_bits();
  return 0;
}

}  // namespace

TEST(WindowsX87Precision, SixtyFourBitSignificandsGiveTheKernelsDigits) {
  const unsigned short start = control_word();
  // The mask clears the two precision bits, and 0x200 then selects 53-bit significands: a control
  // word of 0x37f becomes 0x27f.
  set_control_word(static_cast<unsigned short>((start & ~0x300) | 0x200));  // 53 bits
  EXPECT_EQ(platform::x87_significand_bits(), 53);
  const std::string at_53 = dialogue("19\n0.25\n");
  platform::use_64_bit_significands();
  EXPECT_EQ(platform::x87_significand_bits(), 64);
  // Only the precision field changed.
  EXPECT_EQ(control_word() & ~0x300, start & ~0x300);
  const std::string at_64 = dialogue("19\n0.25\n");
  // The control word belongs to the thread and outlives the test, so it is put back before the
  // dialogues are compared.
  set_control_word(start);
  EXPECT_EQ(at_53, "Enter the number\nSquare root of 0.25 is 0.5\n");
  EXPECT_EQ(at_64, "Enter the number\nSquare root of 0.25 is 0.49\n");
}

TEST(WindowsX87Precision, TheSessionRunsWithSixtyFourBits) {
  // Started with 53, as some start-up code leaves it.
  const unsigned short start = control_word();
  set_control_word(static_cast<unsigned short>((start & ~0x300) | 0x200));
  HANDLE in = temporary_file("");
  HANDLE out = temporary_file("", GENERIC_READ | GENERIC_WRITE);
  const HANDLE saved_in = GetStdHandle(STD_INPUT_HANDLE);
  const HANDLE saved_out = GetStdHandle(STD_OUTPUT_HANDLE);
  // Standard handles are process-wide. The saved ones must be back before these files are closed,
  // or later code would find closed handles there.
  SetStdHandle(STD_INPUT_HANDLE, in);
  SetStdHandle(STD_OUTPUT_HANDLE, out);
  // The word is still at 53 bits here, so a 64 noted by note_bits can only have been set by the
  // session itself.
  const int status = platform::run_with_standard_streams(note_bits);
  SetStdHandle(STD_INPUT_HANDLE, saved_in);
  SetStdHandle(STD_OUTPUT_HANDLE, saved_out);
  set_control_word(start);
  CloseHandle(in);
  CloseHandle(out);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(bits_in_session, 64);
}
