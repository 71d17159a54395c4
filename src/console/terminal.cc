#include "console/terminal.h"

#include <histedit.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "console/console.h"
#include "console/fdstream.h"
#include "console/terminfo.h"

namespace console {

namespace {

// The terminal's settings when the program started, put back at every way out.
termios saved_settings;
bool settings_saved = false;

volatile sig_atomic_t waiting_for_line = 0;
volatile sig_atomic_t interrupted_flag = 0;
volatile sig_atomic_t resized = 0;
volatile sig_atomic_t continued = 0;

void restore_settings() {
  if (settings_saved) tcsetattr(STDIN_FILENO, TCSANOW, &saved_settings);
}

constexpr int kEndingSignals[] = {SIGINT, SIGHUP, SIGTERM, SIGQUIT};

// Ctrl-C while a line is awaited is noted; any other time, and any other
// ending signal, ends the program as the signal would, the terminal put back.
void on_signal(int signal_number) {
  if (signal_number == SIGINT && waiting_for_line) {
    interrupted_flag = 1;
    return;
  }
  if (signal_number == SIGWINCH) {
    resized = 1;
    return;
  }
  if (signal_number == SIGTSTP) {
    // Ctrl-Z: stop with the terminal as it was found, and on continuing take
    // up the editor's settings again and redraw its line.
    termios editing;
    const bool editing_saved = tcgetattr(STDIN_FILENO, &editing) == 0;
    restore_settings();
    struct sigaction stop {};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    struct sigaction own {};
    sigaction(SIGTSTP, &stop, &own);
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, SIGTSTP);
    raise(SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &unblock, nullptr);  // stops here until continued
    sigaction(SIGTSTP, &own, nullptr);
    if (editing_saved) tcsetattr(STDIN_FILENO, TCSANOW, &editing);
    continued = 1;
    return;
  }
  restore_settings();
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal_number, &fallback, nullptr);
  raise(signal_number);  // delivered as the handler returns
}

void install_signal_handlers() {
  struct sigaction action {};
  action.sa_handler = on_signal;
  sigemptyset(&action.sa_mask);
  for (int s : kEndingSignals) {
    struct sigaction previous {};
    sigaction(s, nullptr, &previous);
    if (previous.sa_handler == SIG_IGN) continue;  // left ignored, as the parent asked
    sigaction(s, &action, nullptr);
  }
  sigaction(SIGWINCH, &action, nullptr);
  struct sigaction previous {};
  sigaction(SIGTSTP, nullptr, &previous);
  if (previous.sa_handler != SIG_IGN) sigaction(SIGTSTP, &action, nullptr);
}

void reset_signal_handlers() {
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  for (int s : kEndingSignals) {
    struct sigaction current {};
    sigaction(s, nullptr, &current);
    if (current.sa_handler == on_signal) sigaction(s, &fallback, nullptr);
  }
  sigaction(SIGWINCH, &fallback, nullptr);
  struct sigaction current {};
  sigaction(SIGTSTP, nullptr, &current);
  if (current.sa_handler == on_signal) sigaction(SIGTSTP, &fallback, nullptr);
}

bool take_interrupt() {
  if (!interrupted_flag) return false;
  interrupted_flag = 0;
  return true;
}

// Whole lines from the line editor, each with its line end; this run's lines
// are kept in memory for Up, Down and Ctrl-R. The text already written on
// the line being read becomes the editor's prompt, so it is written once and
// the editor knows where the typing starts.
class EditorSource : public Source {
 public:
  explicit EditorSource(FdSink& out) : out_(out) {
    editor_ = el_init("scicalc", stdin, stdout, stderr);
    history_ = history_init();
    HistEvent event;
    history(history_, &event, H_SETSIZE, 1000);
    history(history_, &event, H_SETUNIQUE, 1);  // no line twice in a row
    el_set(editor_, EL_CLIENTDATA, this);
    el_set(editor_, EL_EDITOR, "emacs");
    el_set(editor_, EL_HIST, history, history_);
    el_set(editor_, EL_PROMPT, &EditorSource::prompt_of);
    el_set(editor_, EL_GETCFN, &EditorSource::read_key);
    el_set(editor_, EL_SIGNAL, 0);
    // The keys users expect of a line editor, whatever the terminal sends.
    const char* const bindings[][2] = {
        {"^W", "ed-delete-prev-word"},   {"^U", "vi-kill-line-prev"},  {"^R", "em-inc-search-prev"},
        {"\\e[3~", "ed-delete-next-char"}, {"\\e[H", "ed-move-to-beg"},  {"\\eOH", "ed-move-to-beg"},
        {"\\e[1~", "ed-move-to-beg"},      {"\\e[7~", "ed-move-to-beg"},  {"\\e[F", "ed-move-to-end"},
        {"\\eOF", "ed-move-to-end"},       {"\\e[4~", "ed-move-to-end"},  {"\\e[8~", "ed-move-to-end"},
    };
    for (const auto& binding : bindings) el_set(editor_, EL_BIND, binding[0], binding[1], nullptr);
  }

  ~EditorSource() override {
    el_end(editor_);
    history_end(history_);
  }

  EditorSource(const EditorSource&) = delete;
  EditorSource& operator=(const EditorSource&) = delete;

  bool fill() override {
    next = end = nullptr;
    prompt_ = out_.take_open_line();
    // Ctrl-C and resizing reach the program only while it waits for a key.
    sigset_t blocked;
    sigset_t previous;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGINT);
    sigaddset(&blocked, SIGWINCH);
    sigprocmask(SIG_BLOCK, &blocked, &previous);
    wait_mask_ = previous;
    sigdelset(&wait_mask_, SIGINT);
    sigdelset(&wait_mask_, SIGWINCH);
    interrupted_flag = 0;
    waiting_for_line = 1;
    int count = 0;
    const char* line = el_gets(editor_, &count);
    waiting_for_line = 0;
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    std::fflush(stdout);
    if (interrupted_flag) {
      el_reset(editor_);  // the line being typed is dropped
      out_.write("^C\n", 3);
      return false;
    }
    if (line == nullptr || count <= 0) return false;
    line_.assign(line, static_cast<std::size_t>(count));
    remember(line_);
    next = &line_[0];
    end = next + line_.size();
    return true;
  }

 private:
  // Lines that hold more than blanks go into the history.
  void remember(const std::string& line) {
    std::string text = line;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (text.find_first_not_of(" \t\r") == std::string::npos) return;
    HistEvent event;
    history(history_, &event, H_ENTER, text.c_str());
  }

  static EditorSource* of(EditLine* editor) {
    void* data = nullptr;
    el_get(editor, EL_CLIENTDATA, &data);
    return static_cast<EditorSource*>(data);
  }

  static char* prompt_of(EditLine* editor) { return &of(editor)->prompt_[0]; }

  // One key from the terminal. Ctrl-C, which arrives only while this waits,
  // ends the editor's read as a failure; the caller sees the flag.
  static int read_key(EditLine* editor, wchar_t* key) {
    EditorSource* self = of(editor);
    for (;;) {
      if (interrupted_flag) return -1;
      if (resized) {
        resized = 0;
        el_resize(editor);
      }
      if (continued) {
        continued = 0;
        el_set(editor, EL_REFRESH);
      }
      pollfd ready{STDIN_FILENO, POLLIN, 0};
      if (ppoll(&ready, 1, nullptr, &self->wait_mask_) < 0) {
        if (errno == EINTR) continue;
        fail_on_descriptor("read", errno);
      }
      unsigned char byte = 0;
      ssize_t got = ::read(STDIN_FILENO, &byte, 1);
      if (got < 0) {
        if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
        fail_on_descriptor("read", errno);
      }
      if (got == 0) return 0;
      *key = static_cast<wchar_t>(byte);
      return 1;
    }
  }

  FdSink& out_;
  EditLine* editor_;
  History* history_;
  std::string prompt_;
  std::string line_;
  sigset_t wait_mask_;
};

}  // namespace

namespace {

// The blocks standard output and input go through.
char output_block[1 << 16];
char input_block[1 << 16];

}  // namespace

int run_with_standard_streams(int (*session)()) {
  FdSink out(STDOUT_FILENO, output_block, sizeof output_block);
  const ExponentDigits digits = exponent_digits_from_environment();
  // A person reads the screen only where both ends are a terminal.
  if (isatty(STDIN_FILENO) != 1 || isatty(STDOUT_FILENO) != 1) {
    FdSource in(STDIN_FILENO, out, input_block, sizeof input_block);
    attach({nullptr, nullptr, false, digits, "", nullptr, &in, &out});
    int status = session();
    out.flush();
    return status;
  }

  const TerminalKind kind = look_up_terminal(STDOUT_FILENO);
  settings_saved = tcgetattr(STDIN_FILENO, &saved_settings) == 0;
  set_failure_cleanup(restore_settings);
  int status = 0;
  if (kind.known) {
    install_signal_handlers();
    {
      EditorSource in(out);
      attach({nullptr, nullptr, true, digits, kind.clear.c_str(), take_interrupt, &in, &out});
      status = session();
      out.flush();
    }
    restore_settings();
    reset_signal_handlers();
    std::fflush(stdout);  // whatever the line editor left in its stream
  } else {
    // No editor where the terminal cannot move its cursor (TERM unset or dumb).
    FdSource in(STDIN_FILENO, out, input_block, sizeof input_block);
    attach({nullptr, nullptr, true, digits, kind.clear.c_str(), nullptr, &in, &out});
    status = session();
    out.flush();
  }
  set_failure_cleanup(nullptr);
  return status;
}

}  // namespace console
