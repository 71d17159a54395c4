// Reals typed as very long tokens, read by the program as a process in flat
// memory: its peak while it waits at the next menu, from /proc.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

#include "console/generated_input.h"
#include "program.h"

namespace {

// The peak resident memory, in KiB, of the process `pid` so far: that of
// its own program, counted afresh from its start.
long peak_of(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

// Runs the program as a process with `input` streamed into its standard
// input, waits for the menu after the dialogue, takes the program's peak
// memory then, and ends it with -1. Returns what it wrote and the peak.
std::pair<std::string, long> run_program(GeneratedInput& input) {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) return {"pipe failed", 0};
  pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    close(in[0]);
    close(in[1]);
    close(out[0]);
    close(out[1]);
    exec_program();
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  auto write_all = [](int fd, const char* data, std::size_t size) {
    for (std::size_t at = 0; at < size;) {
      ssize_t w = write(fd, data + at, size - at);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) return false;
      at += static_cast<std::size_t>(w);
    }
    return true;
  };
  std::thread writer([&] {
    static char buffer[1 << 16];
    for (std::size_t n; (n = input.next(buffer, sizeof buffer)) != 0;) {
      if (!write_all(in[1], buffer, n)) return;
    }
  });
  std::string output;
  long peak = -1;
  const std::string prompt = "ENTER THE OPERATION TO BE PERFORMED\n";
  char buffer[1 << 16];
  for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    output.append(buffer, static_cast<std::size_t>(got));
    const std::size_t first = output.find(prompt);
    if (peak < 0 && first != std::string::npos && output.find(prompt, first + 1) != std::string::npos) {
      // The second menu: the dialogue is over and the program waits for input.
      writer.join();
      peak = peak_of(pid);
      write_all(in[1], "-1\n", 3);
      close(in[1]);
    }
  }
  if (peak < 0) {
    writer.join();
    close(in[1]);
  }
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return {output, peak};
}

}  // namespace

// The menu's read and each dialogue read, given a token of the longest
// length, write what they write for the same number typed short, and the
// program's peak memory stays within 1 MiB of that of the short run (8 MiB
// under an emulator, whose own memory is counted too).
TEST(LongTokens, ProgramReadsThemInFlatMemory) {
  std::signal(SIGPIPE, SIG_IGN);
  const std::size_t n = longest_token();
  struct Case {
    const char* read;
    std::string before, after, short_form;  // the token is before, n zeros, after
  };
  const std::string e = "e-" + std::to_string(n + 1);
  const Case cases[] = {
      {"menu (whole number)", "", "3 2", "3 2"},
      {"whole number", "1 ", "5", "1 5"},
      {"single", "6 1 3", e, "6 1 0.3"},
      {"double", "3 2", e, "3 0.2"},
      {"extended", "7 1 0.5", "", "7 1 0.5"},
  };
  for (const Case& c : cases) {
    GeneratedInput short_input;
    short_input.text(c.short_form + "\n");
    const auto [want, short_peak] = run_program(short_input);
    GeneratedInput long_input;
    long_input.text(c.before).run('0', n).text(c.after + "\n");
    const auto [got, long_peak] = run_program(long_input);
    EXPECT_EQ(got, want) << c.read;
    ASSERT_GT(short_peak, 0) << "no peak memory in /proc";
    EXPECT_LE(long_peak, short_peak + (SCICALC_RUNNER[0] != '\0' ? 8192 : 1024)) << c.read << ": peak " << long_peak << " KiB for " << n
                                            << " digits, " << short_peak << " KiB for a short token";
    std::printf("%-20s %zu digits: peak %ld KiB (short token: %ld KiB)\n", c.read, n, long_peak, short_peak);
  }
}
