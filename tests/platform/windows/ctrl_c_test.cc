// Ctrl-C at a Windows console, through the logic that decides it.
#include "platform/windows/ctrl_c.h"

#include <gtest/gtest.h>

TEST(WindowsCtrlC, AbandonsTheLineAwaitedAndOtherwiseStopsTheComputation) {
  EXPECT_EQ(platform::ctrl_c_action(true), platform::CtrlC::abandon_line);
  EXPECT_EQ(platform::ctrl_c_action(false), platform::CtrlC::stop_computation);
}

// The interrupt flag is state shared between calls: take_interrupt hands it out and clears it,
// while ending a wait leaves it pending.
TEST(WindowsCtrlC, AnInterruptIsTakenOnceAndForgottenByTheNextWait) {
  platform::begin_line_wait();
  platform::note_interrupt();
  platform::end_line_wait(true);
  EXPECT_TRUE(platform::interrupt_pending());
  EXPECT_TRUE(platform::take_interrupt());
  EXPECT_FALSE(platform::take_interrupt());
  platform::note_interrupt();
  // Nobody took the second interrupt, so beginning a wait must drop it.
  platform::begin_line_wait();
  EXPECT_FALSE(platform::interrupt_pending());
  platform::end_line_wait(false);
}
