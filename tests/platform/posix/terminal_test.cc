// The program at a pseudo-terminal: how each kind of terminal is cleared, and
// how signals end it, as its exit status and the terminal's settings show.
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pty_session.h"
#include "transcript.h"

namespace {

// A terminfo directory with one entry, "noclear": a vt100 without its clear
// capability, compiled by tic. Empty when tic fails.
std::string terminfo_without_clear() {
  char dir_template[] = "/tmp/scicalc-terminfo-XXXXXX";
  std::string dir = mkdtemp(dir_template);
  std::ofstream(dir + "/noclear.src") << "noclear|a vt100 that cannot clear its screen,\n\tclear@, use=vt100,\n";
  std::string compile = "tic -x -o '" + dir + "' '" + dir + "/noclear.src' >/dev/null 2>&1";
  if (std::system(compile.c_str()) != 0) return "";
  return dir;
}

// The menu's last line, the same in every layout of the menu.
const std::string kMenuPrompt = "                    ENTER THE OPERATION TO BE PERFORMED\n";

}  // namespace

TEST(TerminalClear, EachKindOfTerminalGetsItsOwnClearOrNone) {
  const std::string terminfo = terminfo_without_clear();
  ASSERT_FALSE(terminfo.empty()) << "tic cannot compile a terminfo entry";
  struct Case {
    std::vector<std::string> environment;
    std::string clear;  // what clearing writes; padding characters left out
  } cases[] = {
      {{"TERM=xterm"}, "\x1b[H\x1b[2J"},
      // Its clear carries a delay of 50 ms, which is padding, never text.
      {{"TERM=vt100"}, "\x1b[H\x1b[J"},
      {{"TERM=vt52"}, "\x1bH\x1bJ"},
      {{"TERM=noclear", "TERMINFO=" + terminfo}, ""},
      {{"TERM=dumb"}, ""},
      {{"TERM"}, ""},
      {{"TERM="}, ""},
      {{"TERM=no-such-terminal"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.environment[0]);
    PtySession run({c.environment, "", false, {}});
    // Every kind gets the line editor, which writes each line typed.
    auto wait_to_type = [&](const std::string& shown) { return run.expect(shown) && run.expect_editor_mode(); };
    ASSERT_TRUE(wait_to_type(kMenu));
    run.type("5\n");
    ASSERT_TRUE(wait_to_type("Enter no."));
    run.type("4\n");
    // Where nothing clears the screen, the menu is laid out to fit beneath
    // what stands on it; only its last line is the same in every layout.
    if (c.clear.empty()) {
      ASSERT_TRUE(run.expect("Factorial:24\n") && wait_to_type(kMenuPrompt));
    } else {
      ASSERT_TRUE(wait_to_type("Factorial:24\n" + kMenu));
    }
    run.type("-1\n");
    int status = run.finish();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    std::string screen = run.screen_text();
    screen.erase(std::remove(screen.begin(), screen.end(), '\0'), screen.end());
    const std::string head = c.clear + kBanner + kMenu + "5\n" + c.clear + "Enter no.4\nFactorial:24\n";
    const std::string tail = "-1\n" + c.clear + kFarewell;
    if (!c.clear.empty()) {
      EXPECT_EQ(PtySession::printable(screen), PtySession::printable(head + kMenu + tail));
    } else {
      ASSERT_GE(screen.size(), head.size() + tail.size());
      EXPECT_EQ(PtySession::printable(screen.substr(0, head.size())), PtySession::printable(head));
      EXPECT_EQ(PtySession::printable(screen.substr(screen.size() - tail.size())), PtySession::printable(tail));
    }
    EXPECT_TRUE(run.settings_as_at_start());
  }
  std::system(("rm -rf '" + terminfo + "'").c_str());
}

// Each way a signal ends the program: by that signal, as its parent sees,
// with the terminal's settings as they were before it started.
TEST(TerminalSignals, EndTheProgramByTheSignalWithTheSettingsPutBack) {
  struct Case {
    const char* what;
    std::vector<std::string> environment;
    bool input_is_pipe;
    int signal_number;
  };
  const Case cases[] = {
      {"SIGTERM while a line is awaited", {}, false, SIGTERM},
      {"SIGHUP while a line is awaited", {}, false, SIGHUP},
      {"SIGQUIT while a line is awaited", {}, false, SIGQUIT},
      // At a terminal, dumb or not, Ctrl-C abandons a dialogue or a
      // computation and the program carries on (tests/terminal_test.sh,
      // tests/terminal_screen_test.sh); off one it ends the program.
      {"Ctrl-C with input from a pipe", {}, true, SIGINT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PtySession run({c.environment, "", c.input_is_pipe, {}});
    ASSERT_TRUE(run.expect(kMenu));
    const std::string what = c.what;
    if (what.rfind("Ctrl-C", 0) == 0) {
      run.type("\x03");
    } else {
      ASSERT_TRUE(run.expect_editor_mode());
      run.signal_program(c.signal_number);
    }
    int status = run.finish();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal_number) << "status " << status;
    EXPECT_TRUE(run.settings_as_at_start());
  }
}

// Each signal the program takes over that the parent has it ignore, as nohup
// does SIGHUP, stays ignored: sent, and for the keys that make them typed,
// it neither ends nor stops the program nor abandons the line. (A stop sent
// to the program, a session of its own here, would be discarded anyway; a
// handler for it shows in the question drawn again.)
TEST(TerminalSignals, EverySignalIgnoredByTheParentStaysIgnored) {
  struct Case {
    int signal_number;
    const char* key;  // the key that makes it at a terminal, if any
  } cases[] = {
      {SIGHUP, ""}, {SIGTERM, ""}, {SIGQUIT, "\x1c"}, {SIGINT, "\x03"}, {SIGTSTP, "\x1a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(strsignal(c.signal_number));
    PtySession run({{}, "", false, {c.signal_number}});
    ASSERT_TRUE(run.expect(kMenu) && run.expect_editor_mode());
    run.signal_program(c.signal_number);
    run.type(std::string("-") + c.key + "1\n");
    ASSERT_TRUE(run.expect("-1\n"));
    int status = run.finish();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    // Nothing between the menu and the line: no ^C, no question drawn again
    // as after a stop and a continuing.
    EXPECT_EQ(PtySession::printable(run.screen_text()),
              PtySession::printable(kClear + kBanner + kMenu + "-1\n" + kClear + kFarewell));
  }
}
