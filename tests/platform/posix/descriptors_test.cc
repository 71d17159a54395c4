// The built program when its descriptors fail or must be waited on: a failure
// is said on standard error with status 1, never passed off as success.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "program.h"
#include "transcript.h"

namespace {

struct Ending {
  int status = -1;  // exit status, or -1 when a signal ended it
  int signal = 0;
  std::string err;
};

// Whether process `pid` is asleep (waiting), as /proc tells.
bool sleeping(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::size_t end = text.rfind(')');
  return end != std::string::npos && end + 2 < text.size() && text[end + 2] == 'S';
}

std::string read_all(int fd) {
  std::string text;
  char buffer[1 << 16];
  for (;;) {
    ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
      pollfd p{fd, POLLIN, 0};
      poll(&p, 1, 1000);
      continue;
    }
    if (got <= 0) return text;
    text.append(buffer, static_cast<std::size_t>(got));
  }
}

// Starts the program with standard error on a pipe; `arrange` sets up its
// standard input and output in the child.
pid_t start(const std::function<void()>& arrange, int& err_fd) {
  int err[2];
  if (pipe(err) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    signal(SIGPIPE, SIG_DFL);
    dup2(err[1], STDERR_FILENO);
    close(err[0]);
    close(err[1]);
    arrange();
    exec_program();
    _exit(127);
  }
  close(err[1]);
  err_fd = err[0];
  return pid;
}

// Starts the program reading the descriptor `in` and writing into the pipe `out`.
pid_t start_into_pipe(int in, const int out[2], int& err_fd) {
  return start(
      [&] {
        dup2(in, STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
      },
      err_fd);
}

Ending finish(pid_t pid, int err_fd) {
  Ending ending;
  ending.err = read_all(err_fd);
  close(err_fd);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) ending.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) ending.signal = WTERMSIG(status);
  return ending;
}

// A file holding `text`, opened for reading.
int input_file(const std::string& text) {
  char name[] = "/tmp/scicalc-input-XXXXXX";
  int fd = mkstemp(name);
  unlink(name);
  if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return -1;
  lseek(fd, 0, SEEK_SET);
  return fd;
}

// A session long enough to fill any pipe many times over.
std::string long_session() {
  std::string input;
  for (int i = 0; i < 20000; ++i) input += "19\n" + std::to_string(i) + "\n";
  return input + "-1\n";
}

}  // namespace

TEST(IoFailure, OutputThatCannotBeWrittenIsAnError) {
  struct Case {
    const char* name;
    std::function<void()> arrange_output;
    const char* message;
  } cases[] = {
      {"full device", [] { dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO); },
       "scicalc: write error: No space left on device\n"},
      {"closed descriptor", [] { close(STDOUT_FILENO); }, "scicalc: write error: Bad file descriptor\n"},
      {"opened for reading", [] { dup2(open("/dev/null", O_RDONLY), STDOUT_FILENO); },
       "scicalc: write error: Bad file descriptor\n"},
  };
  for (const Case& c : cases) {
    int in = input_file("3\n2\n-1\n");
    int err = -1;
    pid_t pid = start(
        [&] {
          dup2(in, STDIN_FILENO);
          c.arrange_output();
        },
        err);
    close(in);
    Ending ending = finish(pid, err);
    EXPECT_EQ(ending.status, 1) << c.name;
    EXPECT_EQ(ending.err, c.message) << c.name;
  }
}

TEST(IoFailure, InputThatCannotBeReadIsAnErrorNotAnEnd) {
  struct Case {
    const char* name;
    std::function<void()> arrange_input;
    const char* message;
  } cases[] = {
      {"directory", [] { dup2(open("/tmp", O_RDONLY | O_DIRECTORY), STDIN_FILENO); },
       "scicalc: read error: Is a directory\n"},
      {"closed descriptor", [] { close(STDIN_FILENO); }, "scicalc: read error: Bad file descriptor\n"},
  };
  for (const Case& c : cases) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    int err = -1;
    pid_t pid = start(
        [&] {
          dup2(out[1], STDOUT_FILENO);
          close(out[0]);
          close(out[1]);
          c.arrange_input();
        },
        err);
    close(out[1]);
    std::string written = read_all(out[0]);
    close(out[0]);
    Ending ending = finish(pid, err);
    EXPECT_EQ(ending.status, 1) << c.name;
    EXPECT_EQ(ending.err, c.message) << c.name;
    // What came before the failed read stands; no farewell follows it.
    EXPECT_EQ(written, kBanner + kMenu) << c.name;
  }
}

TEST(IoFailure, NonBlockingDescriptorsAreWaitedOn) {
  const std::string input = long_session();
  const std::string expected = run_session(input);
  ASSERT_GT(expected.size(), std::size_t{1} << 20);

  // Output: a non-blocking pipe whose reader starts late.
  {
    int in = input_file(input);
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    fcntl(out[1], F_SETFL, fcntl(out[1], F_GETFL) | O_NONBLOCK);
    int err = -1;
    pid_t pid = start_into_pipe(in, out, err);
    close(in);
    close(out[1]);
    // The reader starts once the program has filled the pipe and sleeps: it
    // has met a write that would block, and waits.
    int queued = 0;
    for (int waited = 0; !(ioctl(out[0], FIONREAD, &queued) == 0 && queued > 0 && sleeping(pid)); ++waited) {
      ASSERT_LT(waited, 3000) << "the program did not fill the pipe and wait in 30 s";
      usleep(10 * 1000);
    }
    std::string written = read_all(out[0]);
    close(out[0]);
    Ending ending = finish(pid, err);
    EXPECT_EQ(ending.status, 0);
    EXPECT_EQ(ending.err, "");
    EXPECT_TRUE(written == expected) << "got " << written.size() << " bytes of " << expected.size();
  }

  // Input: a non-blocking pipe whose writer starts late and writes in pieces.
  {
    int in[2];
    int out[2];
    ASSERT_EQ(pipe(in), 0);
    ASSERT_EQ(pipe(out), 0);
    fcntl(in[0], F_SETFL, fcntl(in[0], F_GETFL) | O_NONBLOCK);
    int err = -1;
    pid_t pid = start(
        [&] {
          dup2(in[0], STDIN_FILENO);
          dup2(out[1], STDOUT_FILENO);
          close(in[0]);
          close(in[1]);
          close(out[0]);
          close(out[1]);
        },
        err);
    close(in[0]);
    close(out[1]);
    // The writer starts once the banner and the menu have come: the program
    // writes them out when it is about to wait for its first line.
    std::string written;
    const std::string before_input = kBanner + kMenu;
    while (written.size() < before_input.size()) {
      char buffer[4096];
      ssize_t got = read(out[0], buffer, before_input.size() - written.size());
      ASSERT_GT(got, 0) << "the program ended before it read: " << written;
      written.append(buffer, static_cast<std::size_t>(got));
    }
    std::thread reader([&] { written += read_all(out[0]); });
    for (std::size_t at = 0; at < input.size(); at += 4096) {
      std::string piece = input.substr(at, 4096);
      ASSERT_EQ(write(in[1], piece.data(), piece.size()), static_cast<ssize_t>(piece.size()));
    }
    close(in[1]);
    reader.join();
    close(out[0]);
    Ending ending = finish(pid, err);
    EXPECT_EQ(ending.status, 0);
    EXPECT_EQ(ending.err, "");
    EXPECT_TRUE(written == expected) << "got " << written.size() << " bytes of " << expected.size();
  }
}

TEST(IoFailure, AReaderThatLeavesEarlyEndsTheProgramByItsSignal) {
  int in = input_file(long_session());
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  int err = -1;
  pid_t pid = start_into_pipe(in, out, err);
  close(in);
  close(out[1]);
  char buffer[100];
  ASSERT_GT(read(out[0], buffer, sizeof buffer), 0);
  close(out[0]);
  Ending ending = finish(pid, err);
  EXPECT_EQ(ending.signal, SIGPIPE);
  EXPECT_EQ(ending.err, "");
}
