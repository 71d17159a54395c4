// The built program as a process: exit status, standard error, end of input,
// the environment, and every prompt visible while it waits.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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
