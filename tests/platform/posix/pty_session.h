#ifndef SCICALC_TESTS_PTY_SESSION_H
#define SCICALC_TESTS_PTY_SESSION_H

// The built program on a pseudo-terminal of 100 x 50 that is its controlling
// terminal (room for the menu as it is written into a pipe; the smaller
// windows are tests/terminal_screen_test.sh's), started as a shell at a
// terminal starts it, with the test typing at the other end. Nothing waits by time: a test waits for the text it needs to
// have been written and, where the line editor reads, for the terminal to be
// in the editor's mode, before it types. Each wait gives up after 30 s with a
// message that says what was awaited and what came.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program.h"

class PtySession {
 public:
  // How the program is started.
  struct Start {
    // Applied in the program's environment: "NAME=VALUE" sets, "NAME" alone
    // unsets. TERM is xterm unless this says otherwise.
    std::vector<std::string> environment;
    // Typed before the program starts; the terminal has echoed it by then.
    std::string typed_ahead;
    // Standard input an empty pipe held open, only standard output the terminal.
    bool input_is_pipe = false;
    // Signals the program starts with ignored, as under nohup; others are not.
    std::vector<int> ignored;
  };

  // Starts the program. The terminal has the kernel's settings for a new
  // terminal: canonical, echoing, Ctrl-C sends SIGINT to the program.
  explicit PtySession(const Start& start) {
    const std::vector<std::string>& environment = start.environment;
    const std::string& typed_ahead = start.typed_ahead;
    const bool input_is_pipe = start.input_is_pipe;
    winsize size{};
    size.ws_row = 50;
    size.ws_col = 100;
    int slave = -1;
    if (openpty(&master_, &slave, nullptr, nullptr, &size) != 0) {
      ADD_FAILURE() << "openpty: " << std::strerror(errno);
      return;
    }
    tcgetattr(slave, &initial_);
    int input_pipe[2] = {-1, -1};
    if (input_is_pipe && pipe(input_pipe) != 0) {
      ADD_FAILURE() << "pipe: " << std::strerror(errno);
      return;
    }
    type(typed_ahead);
    if (!typed_ahead.empty() && !expect(typed_ahead)) ADD_FAILURE() << "the terminal did not echo what was typed ahead";
    pid_ = fork();
    if (pid_ == 0) {
      setsid();
      ioctl(slave, TIOCSCTTY, 0);
      dup2(input_is_pipe ? input_pipe[0] : slave, STDIN_FILENO);
      dup2(slave, STDOUT_FILENO);
      for (int fd : {slave, master_, input_pipe[0], input_pipe[1]}) {
        if (fd > STDERR_FILENO) close(fd);
      }
      // The dispositions a shell gives a program it starts: none ignored.
      for (int s : {SIGINT, SIGHUP, SIGTERM, SIGQUIT, SIGTSTP, SIGPIPE}) signal(s, SIG_DFL);
      for (int s : start.ignored) signal(s, SIG_IGN);
      rlimit no_core{0, 0};
      setrlimit(RLIMIT_CORE, &no_core);
      setenv("TERM", "xterm", 1);
      unsetenv("PRINTF_EXPONENT_DIGITS");
      for (const std::string& setting : environment) {
        std::size_t equals = setting.find('=');
        if (equals == std::string::npos) {
          unsetenv(setting.c_str());
        } else {
          setenv(setting.substr(0, equals).c_str(), setting.substr(equals + 1).c_str(), 1);
        }
      }
      exec_program();
      _exit(127);
    }
    close(slave);
    if (input_is_pipe) {
      close(input_pipe[0]);
      input_writer_ = input_pipe[1];
    }
    if (pid_ < 0) ADD_FAILURE() << "fork: " << std::strerror(errno);
  }

  ~PtySession() {
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (input_writer_ >= 0) close(input_writer_);
    if (master_ >= 0) close(master_);
  }

  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // Types `text` at the terminal.
  void type(const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
      ssize_t put = write(master_, text.data() + done, text.size() - done);
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) {
        ADD_FAILURE() << "cannot type at the terminal: " << std::strerror(errno);
        return;
      }
      done += static_cast<std::size_t>(put);
    }
  }

  // Waits until `text` has been written (carriage returns left out) after
  // what earlier waits found, and goes past it. False, with a failure that shows the output, on timeout.
  bool expect(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
      std::size_t at = output_.find(text, matched_);
      if (at != std::string::npos) {
        matched_ = at + text.size();
        return true;
      }
      if (!read_some(deadline)) {
        ADD_FAILURE() << "waited for\n" << printable(text) << "\nafter\n" << printable(output_.substr(0, matched_))
                      << "\nbut the terminal showed after that only\n" << printable(output_.substr(matched_));
        return false;
      }
    }
  }

  // Waits until the terminal is in the line editor's mode (not canonical), as
  // while the editor waits for a key. False, with a failure, on timeout.
  bool expect_editor_mode() { return expect_mode(false, "the line editor's mode (-icanon)"); }

  // Waits until the terminal is in canonical mode again, as the editor leaves
  // it when it has returned a line. False, with a failure, on timeout.
  bool expect_canonical_mode() { return expect_mode(true, "canonical mode (icanon)"); }

  // Reads what the program still writes until it has ended, and returns its
  // wait status; -1, with a failure, when it has not ended within 30 s. A pipe on standard input stays open: the program is not to meet its end.
  int finish() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The program's end closes the last descriptor of the terminal's other
    // side, which then reads as the end (EIO).
    while (read_some(deadline)) {
    }
    if (!closed_) {
      ADD_FAILURE() << "the program did not end; the terminal showed\n" << printable(output_);
      return -1;
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    ended_ = true;
    return status;
  }

  // Sends `signal_number` to the program.
  void signal_program(int signal_number) { kill(pid_, signal_number); }

  // Everything written to the terminal, the echo of what was typed included,
  // without carriage returns.
  const std::string& screen_text() const { return output_; }

  // Whether the terminal's settings now are those it started with.
  bool settings_as_at_start() const {
    termios now{};
    if (tcgetattr(master_, &now) != 0) return false;
    return now.c_iflag == initial_.c_iflag && now.c_oflag == initial_.c_oflag && now.c_cflag == initial_.c_cflag &&
           now.c_lflag == initial_.c_lflag && std::memcmp(now.c_cc, initial_.c_cc, sizeof now.c_cc) == 0;
  }

  // `text` with its control characters written out, for failure messages.
  static std::string printable(const std::string& text) {
    std::string shown;
    for (unsigned char c : text) {
      if (c == '\n' || (c >= ' ' && c < 0x7f)) {
        shown += static_cast<char>(c);
      } else {
        char code[8];
        std::snprintf(code, sizeof code, "\\x%02x", c);
        shown += code;
      }
    }
    return shown;
  }

 private:
  // Takes what the program has written; waits for it until `deadline`. False
  // at the deadline and once the terminal's other side has closed.
  bool read_some(std::chrono::steady_clock::time_point deadline) {
    if (closed_) return false;
    for (;;) {
      auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
      if (left <= 0) return false;
      pollfd ready{master_, POLLIN, 0};
      int got = poll(&ready, 1, static_cast<int>(std::min<long long>(left, 50)));
      if (got < 0 && errno != EINTR) return false;
      if (got <= 0) return true;  // a chance for the caller to look again
      char buffer[4096];
      ssize_t n = read(master_, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        closed_ = true;
        return false;
      }
      std::copy_if(buffer, buffer + n, std::back_inserter(output_), [](char c) { return c != '\r'; });
      return true;
    }
  }

  bool expect_mode(bool canonical, const char* what) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
      termios now{};
      if (tcgetattr(master_, &now) == 0 && ((now.c_lflag & ICANON) != 0) == canonical) return true;
      // Keeps reading, so that the program is never held up by a full terminal.
      if (!read_some(deadline)) {
        ADD_FAILURE() << "waited for the terminal to be in " << what << "; it showed\n" << printable(output_);
        return false;
      }
    }
  }

  int master_ = -1;
  int input_writer_ = -1;
  pid_t pid_ = -1;
  bool closed_ = false;
  bool ended_ = false;
  termios initial_{};
  std::string output_;  // without carriage returns
  std::size_t matched_ = 0;
};

#endif
