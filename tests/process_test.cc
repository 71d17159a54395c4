// The built program as a process: exit status, standard error, end of input
// and the environment.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "transcript.h"

namespace {

struct Outcome {
  std::string out;
  std::string err;
  // The exit status the shell reported, or -1 when it did not exit normally.
  int status;
};

std::string slurp(const std::string& path) {
  // A file that cannot be opened reads as an empty string.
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
    // The temporary stream is closed at the end of this statement, so the input is complete on
    // disk before the shell opens it.
    std::ofstream(dir + "/in", std::ios::binary) << input;
  }
  // The caller's own PRINTF_EXPONENT_DIGITS is dropped first, so only `environment` can set it.
  // That text goes into the command unquoted, which lets it hold several assignments.
  std::string command = "env -u PRINTF_EXPONENT_DIGITS " + environment + " " SCICALC_RUNNER " '" SCICALC_BINARY
                        "' ignored arguments <" + dir + "/in >" + dir + "/out 2>" + dir + "/err";
  int status = std::system(command.c_str());
  Outcome run{slurp(dir + "/out"), slurp(dir + "/err"), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
  std::system(("rm -rf '" + dir + "'").c_str());
  return run;
}

}  // namespace

TEST(Process, ScriptedSessionExitsZeroWithNothingOnStandardError) {
  Outcome run = run_binary("2\n1\n0.1 0.2\n2\n5\n5 2\n-1\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // The rows end without a line end, and redirected input is not echoed, so the next prompt
  // follows on the same line.
  const std::string rows =
      "1.Addition\n2.Subtraction\n3.Multiplication\n4.Division\n5.Permutation\n6.Combination\n"
      "Enter the operation to be performed";
  EXPECT_EQ(run.out, kBanner + kMenu + rows + "Enter 2 number\nSum is=0.3\n" + kMenu + rows +
                         "Enter 2 number(nPm)[n>m]\nanswer=20\n" + kMenu + kFarewell);
}

TEST(Process, EndOfInputExitsZero) {
  // The input ends where the number is asked for: the farewell must follow the prompt directly,
  // with no answer and no second menu.
  Outcome run = run_binary("4\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, kBanner + kMenu + "Enter no. whose exponential value to be calculated\n" + kFarewell);
  Outcome closed = run_binary("");
  EXPECT_EQ(closed.status, 0);
  EXPECT_EQ(closed.out, kBanner + kMenu + kFarewell);
}

TEST(Process, ExponentDigitsFromTheEnvironment) {
  // 20! is 2432902008176640000, whose exponent 18 shows whether two or three digits are written.
  const std::string input = "5\n20\n-1\n";
  const std::string answer = "Enter no.Factorial:";
  EXPECT_NE(run_binary(input).out.find(answer + "2.4329e+018\n"), std::string::npos);
  EXPECT_NE(run_binary(input, "PRINTF_EXPONENT_DIGITS=2").out.find(answer + "2.4329e+18\n"), std::string::npos);
  EXPECT_NE(run_binary(input, "PRINTF_EXPONENT_DIGITS=0x").out.find(answer + "2.4329e+18\n"), std::string::npos);
  EXPECT_NE(run_binary(input, "PRINTF_EXPONENT_DIGITS=3").out.find(answer + "2.4329e+018\n"), std::string::npos);
  EXPECT_NE(run_binary(input, "PRINTF_EXPONENT_DIGITS=").out.find(answer + "2.4329e+018\n"), std::string::npos);
}

TEST(Process, LocaleDoesNotChangeNumbers) {
  // German writes a decimal comma, so this covers both reading 0.1 and 0.2 and writing 0.3 with a
  // point.
  Outcome run = run_binary("2\n1\n0.1 0.2\n-1\n", "LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8");
  EXPECT_NE(run.out.find("Sum is=0.3\n"), std::string::npos);
}

namespace {

// Reads the child's output until `wanted` has appeared, for at most 20 s.
bool wait_for(int fd, std::string& seen, const std::string& wanted) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // `seen` keeps the output of earlier calls, so text that has already arrived matches at once; a
  // later wait must ask for something new.
  while (seen.find(wanted) == std::string::npos) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    // A timeout or an interrupted poll goes back to the deadline check, which alone ends the wait.
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[4096];
    ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) return false;
    seen.append(buffer, static_cast<size_t>(got));
  }
  return true;
}

}  // namespace

// The child writes to a pipe, where C output is normally fully buffered, so a prompt not flushed
// before the program reads shows up here as a timeout.
TEST(Process, EveryPromptIsVisibleWhileTheProgramWaits) {
  int to_child[2];
  int from_child[2];
  ASSERT_EQ(pipe(to_child), 0);
  ASSERT_EQ(pipe(from_child), 0);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    dup2(to_child[0], STDIN_FILENO);
    dup2(from_child[1], STDOUT_FILENO);
    // If the child kept this write end, its own standard input would never come to an end.
    close(to_child[1]);
    close(from_child[0]);
    if (SCICALC_RUNNER[0] != '\0') {
      // The shell splits a runner of several words; exec then replaces the shell, so pid stays
      // that of the process under test.
      execl("/bin/sh", "sh", "-c", "exec " SCICALC_RUNNER " '" SCICALC_BINARY "'", static_cast<char*>(nullptr));
    }
    execl(SCICALC_BINARY, SCICALC_BINARY, static_cast<char*>(nullptr));
    // Reached only when exec fails; _exit leaves without running the exit handlers copied from the
    // test process.
    _exit(127);
  }
  close(to_child[0]);
  // With this copy open, read could not report the end of output after the child exits.
  close(from_child[1]);
  // A write to a child that has died then returns an error and fails the assertion, where the
  // signal would kill the test process.
  signal(SIGPIPE, SIG_IGN);
  std::string seen;
  // The menu must arrive before anything is typed.
  EXPECT_TRUE(wait_for(from_child[0], seen, kMenu)) << seen;
  ASSERT_EQ(write(to_child[1], "5\n", 2), 2);
  // A prompt without a line end, shown while the program waits for the number.
  EXPECT_TRUE(wait_for(from_child[0], seen, kMenu + "Enter no.")) << seen;
  ASSERT_EQ(write(to_child[1], "4\n", 2), 2);
  // The menu after the answer tells this one from the first menu, which is already in `seen`.
  EXPECT_TRUE(wait_for(from_child[0], seen, "Enter no.Factorial:24\n" + kMenu)) << seen;
  // Closing the last write end is the end of input, which must bring the farewell.
  close(to_child[1]);
  EXPECT_TRUE(wait_for(from_child[0], seen, kFarewell)) << seen;
  close(from_child[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(seen, kBanner + kMenu + "Enter no.Factorial:24\n" + kMenu + kFarewell);
}
