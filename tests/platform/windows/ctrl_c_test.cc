// Ctrl-C at a Windows console, through the logic that decides it.
#include "platform/windows/ctrl_c.h"

#include <gtest/gtest.h>

TEST(WindowsCtrlC, WhatCtrlCDoes) {
  using platform::CtrlC;
  struct Case {
    bool at_console;
    bool waiting_for_line;
    CtrlC action;
  } cases[] = {
      {true, true, CtrlC::abandon_line},
      {true, false, CtrlC::stop_computation},
      // Off a console the program ends, whether it waits or computes.
      {false, true, CtrlC::end_program},
      {false, false, CtrlC::end_program},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::ctrl_c_action(c.at_console, c.waiting_for_line), c.action)
        << c.at_console << c.waiting_for_line;
  }
}

TEST(WindowsCtrlC, TheHandlerEndsTheWaitOnlyForAReadThatGoesOn) {
  // Windows ends the read itself: nothing more is typed.
  EXPECT_FALSE(platform::must_end_wait(true, true));
  EXPECT_FALSE(platform::must_end_wait(true, false));
  // Wine goes on reading: an Enter of the handler's ends the wait.
  EXPECT_TRUE(platform::must_end_wait(false, true));
  // The line came meanwhile: nothing is typed for a read not yet begun.
  EXPECT_FALSE(platform::must_end_wait(false, false));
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
