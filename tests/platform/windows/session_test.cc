// The program at a console: a pseudo-console (Wine's, under CI) that the test
// types into and whose screen output it reads. Both standard handles are the
// console, so the screen is cleared, lines are read with the console's own
// editing and echo, and Ctrl-Z then Enter ends the input.
#include "console_session.h"

#include <string>

#include "transcript.h"

namespace {

const std::string kConsoleClear = "\x1b[H\x1b[2J\x1b[3J";

}  // namespace

TEST(WindowsConsoleSession, ClearsReadsTypedLinesAndPutsTheModesBack) {
  ConsoleSession session(80, 50);
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(session.type("", kMenu)) << session.seen();
  ASSERT_TRUE(session.type("5\r", "Enter no.")) << session.seen();
  ASSERT_TRUE(session.type("4\r", "Factorial:24\n" + kMenu)) << session.seen();
  ASSERT_TRUE(session.type("-1\r", kFarewell)) << session.seen();
  EXPECT_EQ(session.finish(), 0u);
  // The typed lines are the console's echo; the sequence clears as "cls" does
  // (the console then draws the blanks of its buffer cleared besides).
  EXPECT_TRUE(in_order(session.seen(), {kConsoleClear, kBanner + kMenu, "5\n", kConsoleClear, "Enter no.", "4\n",
                                        "Factorial:24\n" + kMenu, "-1\n", kConsoleClear, kFarewell}));
}

TEST(WindowsConsoleSession, ControlZThenEnterAtTheStartOfALineEndsTheInput) {
  ConsoleSession session(80, 50);
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(session.type("", kMenu)) << session.seen();
  ASSERT_TRUE(session.type("5\r", "Enter no.")) << session.seen();
  ASSERT_TRUE(session.type("\x1a\r", kFarewell)) << session.seen();
  EXPECT_EQ(session.finish(), 0u);
  // The end of input clears nothing: the farewell comes beneath the dialogue.
  EXPECT_TRUE(in_order(session.seen(), {kConsoleClear, "Enter no.", "^Z\n" + kFarewell}));
}
