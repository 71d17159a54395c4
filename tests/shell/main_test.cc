// The built program as a process: exit status, standard error, end of input,
// the environment, and whether its two ends are terminals.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "program.h"
#include "pty_session.h"
#include "transcript.h"

namespace {

struct Outcome {
  std::string out;
  std::string err;
  int status;
};

std::string slurp(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Runs the binary under /bin/sh with `input` on standard input.
Outcome run_binary(const std::string& input, const std::string& environment = "") {
  char dir_template[] = "/tmp/scicalc-test-XXXXXX";
  std::string dir = mkdtemp(dir_template);
  {
    std::ofstream(dir + "/in", std::ios::binary) << input;
  }
  std::string command = "env -u PRINTF_EXPONENT_DIGITS " + environment + " " SCICALC_RUNNER " '" SCICALC_BINARY
                        "' ignored arguments <" + dir + "/in >" + dir + "/out 2>" + dir + "/err";
  int status = std::system(command.c_str());
  Outcome run{slurp(dir + "/out"), slurp(dir + "/err"), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
  std::system(("rm -rf '" + dir + "'").c_str());
  return run;
}

}  // namespace

TEST(Main, ScriptedSessionExitsZeroWithNothingOnStandardError) {
  Outcome run = run_binary("2\n1\n0.1 0.2\n2\n5\n5 2\n-1\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, kBanner + kMenu + kStandardRows + "Enter 2 number\nSum is=0.3\n" + kMenu + kStandardRows +
                         "Enter 2 number(nPm)[n>m]\nanswer=20\n" + kMenu + kFarewell);
}

TEST(Main, EndOfInputExitsZero) {
  Outcome run = run_binary("4\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, kBanner + kMenu + "Enter no. whose exponential value to be calculated\n" + kFarewell);
  Outcome closed = run_binary("");
  EXPECT_EQ(closed.status, 0);
  EXPECT_EQ(closed.out, kBanner + kMenu + kFarewell);
}

TEST(Main, ExponentDigitsFromTheEnvironment) {
  // Two digits only when the variable is set and begins with 0, 1 or 2.
  struct Case {
    const char* environment;
    const char* factorial;
  } cases[] = {
      {"", "2.4329e+018"},
      {"PRINTF_EXPONENT_DIGITS=", "2.4329e+018"},
      {"PRINTF_EXPONENT_DIGITS=0", "2.4329e+18"},
      {"PRINTF_EXPONENT_DIGITS=1", "2.4329e+18"},
      {"PRINTF_EXPONENT_DIGITS=2", "2.4329e+18"},
      {"PRINTF_EXPONENT_DIGITS=0x", "2.4329e+18"},
      {"PRINTF_EXPONENT_DIGITS=19", "2.4329e+18"},
      {"PRINTF_EXPONENT_DIGITS=3", "2.4329e+018"},
      {"PRINTF_EXPONENT_DIGITS=9", "2.4329e+018"},
      {"PRINTF_EXPONENT_DIGITS=x2", "2.4329e+018"},
      {"PRINTF_EXPONENT_DIGITS=' 2'", "2.4329e+018"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run_binary("5\n20\n-1\n", c.environment).out,
              kBanner + kMenu + "Enter no.Factorial:" + c.factorial + "\n" + kMenu + kFarewell)
        << c.environment;
  }
}

namespace {

// Builds the decimal-comma locale de_DE.UTF-8 into `dir`, for LOCPATH; false
// when this machine cannot (no localedef, or no locale sources to build from),
// and also when the locale built does not write 0.5 as 0,5.
bool build_decimal_comma_locale(const std::string& dir) {
  std::string build = "localedef -i de_DE -f UTF-8 '" + dir + "/de_DE.UTF-8' >/dev/null 2>&1";
  if (std::system(build.c_str()) != 0) return false;
  std::string probe = "LOCPATH='" + dir + "' LC_ALL=de_DE.UTF-8 /usr/bin/printf '%.1f' 0.5 2>/dev/null";
  FILE* pipe = popen(probe.c_str(), "r");
  if (pipe == nullptr) return false;
  char text[16] = {};
  std::size_t got = std::fread(text, 1, sizeof text - 1, pipe);
  pclose(pipe);
  return std::string(text, got) == "0,5";
}

}  // namespace

TEST(Main, ADecimalCommaLocaleChangesNoNumber) {
  char dir_template[] = "/tmp/scicalc-locale-XXXXXX";
  std::string dir = mkdtemp(dir_template);
  bool built = build_decimal_comma_locale(dir);
  if (!built) {
    std::system(("rm -rf '" + dir + "'").c_str());
    // CI installs the locale sources (scripts/setup): there this must run.
    if (std::getenv("CI") != nullptr) FAIL() << "cannot build a decimal-comma locale on a CI machine";
    GTEST_SKIP() << "no decimal-comma locale can be built here (localedef, package locales)";
  }
  // Numbers read and written: extended values (item 7; the second one too
  // small for the console's own six-digit route, so the C library writes it)
  // and a double (item 2).
  Outcome run = run_binary("7\n1\n0.1\n7\n1\n1e-20\n2\n1\n0.1 0.2\n-1\n",
                           "LOCPATH='" + dir + "' LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8");
  std::system(("rm -rf '" + dir + "'").c_str());
  EXPECT_EQ(run.out, kBanner + kMenu + kInverseRows + "Enter the number\nThe ans is= 5.73917\n" + kMenu +
                         kInverseRows + "Enter the number\nThe ans is= 5.72958e-019\n" + kMenu + kStandardRows +
                         "Enter 2 number\nSum is=0.3\n" + kMenu + kFarewell);
}

namespace {

// Reads the child's output until `wanted` has appeared, for at most 20 s.
bool wait_for(int fd, std::string& seen, const std::string& wanted) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (seen.find(wanted) == std::string::npos) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[4096];
    ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) return false;
    seen.append(buffer, static_cast<size_t>(got));
  }
  return true;
}

}  // namespace

TEST(Main, EveryPromptIsVisibleWhileTheProgramWaits) {
  int to_child[2];
  int from_child[2];
  ASSERT_EQ(pipe(to_child), 0);
  ASSERT_EQ(pipe(from_child), 0);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    dup2(to_child[0], STDIN_FILENO);
    dup2(from_child[1], STDOUT_FILENO);
    close(to_child[1]);
    close(from_child[0]);
    exec_program();
    _exit(127);
  }
  close(to_child[0]);
  close(from_child[1]);
  signal(SIGPIPE, SIG_IGN);
  std::string seen;
  // The menu must arrive before anything is typed.
  EXPECT_TRUE(wait_for(from_child[0], seen, kMenu)) << seen;
  ASSERT_EQ(write(to_child[1], "5\n", 2), 2);
  // A prompt without a line end, shown while the program waits for the number.
  EXPECT_TRUE(wait_for(from_child[0], seen, kMenu + "Enter no.")) << seen;
  ASSERT_EQ(write(to_child[1], "4\n", 2), 2);
  EXPECT_TRUE(wait_for(from_child[0], seen, "Enter no.Factorial:24\n" + kMenu)) << seen;
  close(to_child[1]);
  EXPECT_TRUE(wait_for(from_child[0], seen, kFarewell)) << seen;
  close(from_child[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(seen, kBanner + kMenu + "Enter no.Factorial:24\n" + kMenu + kFarewell);
}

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
  EXPECT_EQ(run.screen_text(), kClear + kBanner + kMenu + "5\n" + kClear + "Enter no.4\nFactorial:24\n" + kMenu +
                                   "-1\n" + kClear + kFarewell);
  EXPECT_TRUE(run.settings_as_at_start());
}

// Lines typed before the program has started are echoed by the terminal at
// once, as a shell's typed-ahead text is; the line editor then reads them one
// by one and shows each again on its own prompt's line.
TEST(Main, LinesTypedAheadAreEchoedByTheTerminalAndThenByTheEditor) {
  PtySession run({{}, "5\n4\n-1\n", false, {}});
  int status = run.finish();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_EQ(run.screen_text(), "5\n4\n-1\n" + kClear + kBanner + kMenu + "5\n" + kClear + "Enter no.4\nFactorial:24\n" +
                                   kMenu + "-1\n" + kClear + kFarewell);
}
