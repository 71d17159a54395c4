// The built program at a pseudo-terminal: what it writes when either end,
// both or neither are a terminal.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "program.h"
#include "pty_session.h"
#include "transcript.h"

namespace {

// What the program wrote with its standard input and output each either a
// pseudo-terminal of 80 x 24 or a pipe, given `input`, which must end the
// session with -1. The terminal starts in raw mode, so that nothing is echoed
// or translated but what the program itself arranges. TERM is xterm, whose
// clear capability is kClear. Fails the test when the program does not end
// within 20 s or ends with a status other than 0.
std::string run_with_ends(bool input_terminal, bool output_terminal, const std::string& input) {
  int master = -1;
  int slave = -1;
  if (input_terminal || output_terminal) {
    termios raw{};
    cfmakeraw(&raw);
    winsize size{};
    size.ws_row = 24;
    size.ws_col = 80;
    if (openpty(&master, &slave, nullptr, &raw, &size) != 0) {
      ADD_FAILURE() << "openpty: " << std::strerror(errno);
      return "";
    }
  }
  int to_child[2];
  int from_child[2];
  if (pipe(to_child) != 0 || pipe(from_child) != 0) {
    ADD_FAILURE() << "pipe: " << std::strerror(errno);
    return "";
  }
  pid_t pid = fork();
  if (pid == 0) {
    dup2(input_terminal ? slave : to_child[0], STDIN_FILENO);
    dup2(output_terminal ? slave : from_child[1], STDOUT_FILENO);
    for (int fd : {to_child[0], to_child[1], from_child[0], from_child[1], master, slave}) {
      if (fd > STDERR_FILENO) close(fd);
    }
    setenv("TERM", "xterm", 1);
    exec_program();
    _exit(127);
  }
  close(to_child[0]);
  close(from_child[1]);
  if (slave >= 0) close(slave);
  signal(SIGPIPE, SIG_IGN);
  int in = input_terminal ? master : to_child[1];
  int out = output_terminal ? master : from_child[0];
  EXPECT_EQ(write(in, input.data(), input.size()), static_cast<ssize_t>(input.size()));
  close(to_child[1]);
  // A pseudo-terminal whose other side has closed reads as an error (EIO).
  std::string written;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      kill(pid, SIGKILL);
      ADD_FAILURE() << "the program did not end; it wrote: " << written;
      break;
    }
    pollfd p{out, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[4096];
    ssize_t got = read(out, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    written.append(buffer, static_cast<std::size_t>(got));
  }
  close(from_child[0]);
  if (master >= 0) close(master);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  return written;
}

}  // namespace

TEST(Main, NoClearingUnlessBothEndsAreTerminals) {
  const std::string input = "5\n4\n-1\n";
  const std::string plain = kBanner + kMenu + "Enter no.Factorial:24\n" + kMenu + kFarewell;
  struct Case {
    bool input_terminal;
    bool output_terminal;
  } cases[] = {{true, false}, {false, true}, {false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(run_with_ends(c.input_terminal, c.output_terminal, input), plain)
        << "input a terminal: " << c.input_terminal << ", output a terminal: " << c.output_terminal;
  }
}

// Both ends a terminal, typed at as a person types: each line only once the
// program shows what it asks and its line editor waits for a key.
TEST(Main, ClearsWhenBothEndsAreTerminals) {
  PtySession run({{}, "", false, {}});
  ASSERT_TRUE(run.expect(kMenu) && run.expect_editor_mode());
  run.type("5\n");
  ASSERT_TRUE(run.expect("Enter no.") && run.expect_editor_mode());
  run.type("4\n");
  ASSERT_TRUE(run.expect("Factorial:24\n" + kMenu) && run.expect_editor_mode());
  run.type("-1\n");
  int status = run.finish();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  // The line editor shows each typed line and ends lines with a carriage
  // return besides; without the returns, the screen's whole text.
  EXPECT_EQ(run.screen_text(), kClear + kBanner + kMenu + "5\n" + kClear + "Enter no.4\nFactorial:24\n" +
                                   kMenu + "-1\n" + kClear + kFarewell);
  EXPECT_TRUE(run.settings_as_at_start());
}

// Lines typed before the program has started are echoed by the terminal at
// once, as a shell's typed-ahead text is; the line editor then reads them one
// by one and shows each again on its own prompt's line.
TEST(Main, LinesTypedAheadAreEchoedByTheTerminalAndThenByTheEditor) {
  PtySession run({{}, "5\n4\n-1\n", false, {}});
  int status = run.finish();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_EQ(run.screen_text(), "5\n4\n-1\n" + kClear + kBanner + kMenu + "5\n" + kClear +
                                   "Enter no.4\nFactorial:24\n" + kMenu + "-1\n" + kClear + kFarewell);
}

// Keys that come in one write, Ctrl-C among them, are taken in the order they
// were typed: a Ctrl-C drops the line it stands on, one "^C" line and the
// question again, clears nothing, and the keys after it are kept.
TEST(Main, CtrlCActsWhereItStandsAmongKeysThatComeInOneWrite) {
  const std::string prompt = kMenu.substr(kMenu.rfind('\n', kMenu.size() - 2) + 1);
  const std::string log_prompt = "Enter no. whose logarithmic value to be calculated\n";
  struct Case {
    const char* what;
    std::string typed;
    std::string shown;  // after the first menu
  } cases[] = {
      {"Ctrl-C first, then a choice and its number", "\x03" "3\r2\r",
       "^C\n" + prompt + "3\n" + kClear + log_prompt + "2\nAnswer is:0.693147\n" + kMenu},
      {"a choice, Ctrl-C at its question, the next choice", "3\r\x03" "5\r4\r",
       "3\n" + kClear + log_prompt + "^C\n" + kMenu + "5\n" + kClear + "Enter no.4\nFactorial:24\n" + kMenu},
      {"an answer and Ctrl-C straight after it", "19\r4\r\x03",
       "19\n" + kClear + "Enter the number\n4\nSquare root of 4 is 2\n" + kMenu + "^C\n" + prompt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PtySession run({{}, "", false, {}});
    ASSERT_TRUE(run.expect(kMenu) && run.expect_editor_mode());
    run.type(c.typed);
    ASSERT_TRUE(run.expect(c.shown));
    ASSERT_TRUE(run.expect_editor_mode());
    run.type("-1\n");
    int status = run.finish();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    const std::string screen = run.screen_text();
    EXPECT_EQ(PtySession::printable(screen), PtySession::printable(kClear + kBanner + kMenu + c.shown + "-1\n" + kClear + kFarewell));
  }
}
