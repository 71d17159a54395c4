// The built program as a process: exit status, standard error, end of input
// and the environment.
#include <sys/wait.h>
#include <unistd.h>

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
  std::string command = "env -u PRINTF_EXPONENT_DIGITS " + environment + " '" SCICALC_BINARY "' ignored arguments <" +
                        dir + "/in >" + dir + "/out 2>" + dir + "/err";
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
  const std::string rows =
      "1.Addition\n2.Subtraction\n3.Multiplication\n4.Division\n5.Permutation\n6.Combination\n"
      "Enter the operation to be performed";
  EXPECT_EQ(run.out, kBanner + kMenu + rows + "Enter 2 number\nSum is=0.3\n" + kMenu + rows +
                         "Enter 2 number(nPm)[n>m]\nanswer=20\n" + kMenu + kFarewell);
}

TEST(Process, EndOfInputExitsZero) {
  Outcome run = run_binary("4\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, kBanner + kMenu + "Enter no. whose exponential value to be calculated\n" + kFarewell);
  Outcome closed = run_binary("");
  EXPECT_EQ(closed.status, 0);
  EXPECT_EQ(closed.out, kBanner + kMenu + kFarewell);
}

TEST(Process, ExponentDigitsFromTheEnvironment) {
  const std::string input = "5\n20\n-1\n";
  const std::string answer = "Enter no.Factorial:";
  EXPECT_NE(run_binary(input).out.find(answer + "2.4329e+018\n"), std::string::npos);
  EXPECT_NE(run_binary(input, "PRINTF_EXPONENT_DIGITS=2").out.find(answer + "2.4329e+18\n"), std::string::npos);
  EXPECT_NE(run_binary(input, "PRINTF_EXPONENT_DIGITS=0x").out.find(answer + "2.4329e+18\n"), std::string::npos);
  EXPECT_NE(run_binary(input, "PRINTF_EXPONENT_DIGITS=3").out.find(answer + "2.4329e+018\n"), std::string::npos);
  EXPECT_NE(run_binary(input, "PRINTF_EXPONENT_DIGITS=").out.find(answer + "2.4329e+018\n"), std::string::npos);
}

TEST(Process, LocaleDoesNotChangeNumbers) {
  Outcome run = run_binary("2\n1\n0.1 0.2\n-1\n", "LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8");
  EXPECT_NE(run.out.find("Sum is=0.3\n"), std::string::npos);
}
