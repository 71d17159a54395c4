#include "platform/posix/line_editor.h"

#include <histedit.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "console/progress_note.h"
#include "kernel/work.h"
#include "platform/posix/descriptors.h"
#include "platform/posix/key_sequences.h"
#include "platform/posix/signals.h"

namespace platform {

namespace {

constexpr unsigned char kEscape = 0x1b;
// What the editor gets when a search has changed its line: Ctrl-\, which the
// terminal turns into a signal and never sends as a key.
constexpr unsigned char kRefreshKey = 0x1c;
constexpr unsigned char kRedrawKey = 0x0c;  // Ctrl-L
// How long the rest of an escape sequence may take to arrive; an Esc alone
// is one that nothing follows within it.
constexpr int kSequenceWaitMs = 100;
// The lines kept for Up, Down and Ctrl-R.
constexpr std::size_t kHistorySize = 1000;

// Turns off the terminal's echo, so that keys typed while a line is worked
// on wait unseen for the next read; the editor echoes them then.
void stop_echo() {
  termios settings;
  if (tcgetattr(STDIN_FILENO, &settings) != 0) return;
  settings.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL);
  tcsetattr(STDIN_FILENO, TCSANOW, &settings);
}

}  // namespace

EditorSource::EditorSource(TerminalSink& out) : out_(out) {
  editor_ = el_init("scicalc", stdin, stdout, stderr);
  history_ = history_init();
  HistEvent event;
  ::history(history_, &event, H_SETSIZE, static_cast<int>(kHistorySize));
  ::history(history_, &event, H_SETUNIQUE, 1);  // no line twice in a row
  el_set(editor_, EL_CLIENTDATA, this);
  el_set(editor_, EL_EDITOR, "emacs");
  el_set(editor_, EL_HIST, ::history, history_);
  el_set(editor_, EL_PROMPT, &EditorSource::prompt_of);
  el_set(editor_, EL_GETCFN, &EditorSource::read_key);
  el_set(editor_, EL_SIGNAL, 0);
  el_set(editor_, EL_ADDFN, "scicalc-redraw", "Clear the screen, draw the question and the line", &EditorSource::redraw);
  el_set(editor_, EL_ADDFN, "scicalc-refresh", "Draw the line as a search left it", &EditorSource::refresh);
  el_set(editor_, EL_ADDFN, "scicalc-search", "Search the lines typed before", &EditorSource::start_search);
  // The keys users expect of a line editor, whatever the terminal sends.
  const char* const bindings[][2] = {
      {"^W", "ed-delete-prev-word"},     {"^U", "vi-kill-line-prev"},    {"^R", "scicalc-search"},
      {"^L", "scicalc-redraw"},          {"^\\", "scicalc-refresh"},     {"\\e[3~", "ed-delete-next-char"},
      {"\\e[H", "ed-move-to-beg"},       {"\\eOH", "ed-move-to-beg"},    {"\\e[1~", "ed-move-to-beg"},
      {"\\e[7~", "ed-move-to-beg"},      {"\\e[F", "ed-move-to-end"},    {"\\eOF", "ed-move-to-end"},
      {"\\e[4~", "ed-move-to-end"},      {"\\e[8~", "ed-move-to-end"},   {"\\eb", "ed-prev-word"},
      {"\\ef", "em-next-word"},          {"\\ed", "em-delete-next-word"},
  };
  for (const auto& binding : bindings) el_set(editor_, EL_BIND, binding[0], binding[1], nullptr);
}

EditorSource::~EditorSource() {
  el_end(editor_);
  history_end(history_);
}

bool EditorSource::fill() {
  console::stop_computing();
  next = end = nullptr;
  open_line_ = out_.take_open_line();
  prompt_ = open_line_;
  searching_ = false;
  queued_.clear();
  if (resized) {
    // Resized while the last line was worked on: the editor takes the new
    // width; nothing is drawn again, as nothing of the new question is shown.
    resized = 0;
    el_resize(editor_);
  }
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
  interrupt_noted = 0;
  signal_keys_set_ = false;
  if (work::stop_asked && !work::stop) {
    // Ctrl-C came after the last line and no computation took it up: where
    // it stands in the input, it drops this line before a key of it is read.
    work::stop_asked = 0;
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    interrupt_noted = 1;
    std::string shown = open_line_ + "^C\n";
    out_.write(shown.data(), shown.size());
    return false;
  }
  waiting_for_line = 1;
  int count = 0;
  const char* line = el_gets(editor_, &count);
  waiting_for_line = 0;
  std::fflush(stdout);
  if (interrupt_noted) {
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    el_reset(editor_);  // the line being typed is dropped
    out_.write("^C\n", 3);
    return false;
  }
  if (line == nullptr || count <= 0) {
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    out_.write("\n", 1);  // the end of the input starts a line of its own
    return false;
  }
  line_.assign(line, static_cast<std::size_t>(count));
  remember(line_);
  out_.line_read(open_line_ + line_);
  stop_echo();
  console::start_computing(out_.window().columns);
  sigprocmask(SIG_SETMASK, &previous, nullptr);
  next = &line_[0];
  end = next + line_.size();
  return true;
}

void EditorSource::remember(const std::string& line) {
  std::string text = line;
  if (!text.empty() && text.back() == '\n') text.pop_back();
  if (text.find_first_not_of(" \t\r") == std::string::npos) return;
  HistEvent event;
  ::history(history_, &event, H_ENTER, text.c_str());
  if (lines_.empty() || lines_.back() != text) lines_.push_back(text);
  if (lines_.size() > kHistorySize) lines_.erase(lines_.begin());
}

EditorSource* EditorSource::of(editline* editor) {
  void* data = nullptr;
  el_get(editor, EL_CLIENTDATA, &data);
  return static_cast<EditorSource*>(data);
}

char* EditorSource::prompt_of(editline* editor) { return &of(editor)->prompt_[0]; }

// The editor has set the terminal up for the line: its keys no longer make
// signals, so that Ctrl-C acts where it stands among the keys typed, however
// many come in one read. The editor puts the terminal back after the line,
// and between lines Ctrl-C is a signal again, which stops a computation.
void EditorSource::take_signal_keys() {
  signal_keys_set_ = true;
  termios settings;
  keys_ = SignalKeys{};
  if (tcgetattr(STDIN_FILENO, &settings) != 0 || (settings.c_lflag & ISIG) == 0) return;
  auto key = [](cc_t c) { return c == _POSIX_VDISABLE ? -1 : static_cast<int>(c); };
  keys_.interrupt = key(settings.c_cc[VINTR]);
  keys_.quit = key(settings.c_cc[VQUIT]);
  keys_.suspend = key(settings.c_cc[VSUSP]);
  settings.c_lflag &= ~static_cast<tcflag_t>(ISIG);
  tcsetattr(STDIN_FILENO, TCSANOW, &settings);
}

// A poll that finds keys returns without taking a Ctrl-C that came with
// them, which stays pending. The terminal dropped the keys typed before the
// Ctrl-C, so those waiting come after it: it is taken first.
bool EditorSource::take_pending_interrupt() {
  sigset_t pending;
  if (sigpending(&pending) != 0 || sigismember(&pending, SIGINT) != 1) return false;
  sigset_t interrupt;
  sigemptyset(&interrupt);
  sigaddset(&interrupt, SIGINT);
  sigset_t blocked;
  sigprocmask(SIG_UNBLOCK, &interrupt, &blocked);  // delivered here
  sigprocmask(SIG_SETMASK, &blocked, nullptr);
  return true;
}

int EditorSource::read_byte(unsigned char& byte, int wait_ms) {
  for (;;) {
    if (interrupt_noted) return -1;
    if (wait_ms < 0 && resized) return 3;
    if (wait_ms < 0 && continued) {
      // Back from Ctrl-Z: the screen as the shell left it, drawn again.
      continued = 0;
      return 3;
    }
    pollfd ready{STDIN_FILENO, POLLIN, 0};
    timespec limit{wait_ms / 1000, (wait_ms % 1000) * 1000000L};
    int polled = ppoll(&ready, 1, wait_ms < 0 ? nullptr : &limit, &wait_mask_);
    if (polled < 0) {
      if (errno == EINTR) continue;
      fail_on_descriptor("read", errno);
    }
    if (polled == 0) return 2;
    if (take_pending_interrupt()) continue;
    ssize_t got = ::read(STDIN_FILENO, &byte, 1);
    if (got < 0) {
      if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
      fail_on_descriptor("read", errno);
    }
    return got == 0 ? 0 : 1;
  }
}

// Ctrl-C, which arrives only while this waits, ends the editor's read as a
// failure; the caller sees the flag.
int EditorSource::read_key(editline* editor, wchar_t* key) {
  EditorSource* self = of(editor);
  if (!self->signal_keys_set_) self->take_signal_keys();
  for (;;) {
    if (!self->queued_.empty()) {
      *key = static_cast<unsigned char>(self->queued_[0]);
      self->queued_.erase(0, 1);
      return 1;
    }
    unsigned char byte = 0;
    int got = self->read_byte(byte, -1);
    if (got == 3) {
      resized = 0;
      el_resize(editor);
      *key = kRedrawKey;
      return 1;
    }
    if (got <= 0) return got;
    if (byte == self->keys_.interrupt) {
      // Ctrl-C that the parent had ignored does nothing, as it would.
      if (!taken_over(SIGINT)) continue;
      interrupt_noted = 1;
      return -1;
    }
    // The other keys the terminal turns into signals do as it would.
    if (byte == self->keys_.quit) {
      raise(SIGQUIT);
      continue;
    }
    if (byte == self->keys_.suspend) {
      raise(SIGTSTP);
      continue;
    }
    if (byte == kRefreshKey) continue;  // kept for the search
    std::string typed(1, static_cast<char>(byte));
    if (byte == kEscape) {
      // The rest of the sequence, up to its end or a pause.
      while (!sequence_complete(typed)) {
        unsigned char more = 0;
        int next = self->read_byte(more, kSequenceWaitMs);
        if (next == 2) break;
        if (next <= 0) return next;
        typed.push_back(static_cast<char>(more));
      }
    }
    const bool searched = self->searching_;
    if (searched && self->search_key(typed)) {
      *key = kRefreshKey;
      return 1;
    }
    std::string keys = typed.size() == 1 && byte != kEscape ? typed : editor_keys(typed);
    if (searched) {
      // A key that ends the search: first the line is drawn on the question's
      // own prompt, then the key does its work (Enter takes the line).
      *key = kRefreshKey;
      self->queued_ = keys;
      return 1;
    }
    if (keys.empty()) continue;  // a key the editor does not bind types nothing
    *key = static_cast<unsigned char>(keys[0]);
    self->queued_ = keys.substr(1);
    return 1;
  }
}

// The editor draws its prompt and line afresh where the question leaves the
// cursor: it takes the screen beneath as blank and moves nowhere first.
unsigned char EditorSource::redraw(editline* editor, int) {
  of(editor)->out_.redraw_question();
  el_set(editor, EL_REFRESH);
  return CC_NORM;
}

unsigned char EditorSource::refresh(editline*, int) { return CC_REFRESH; }

unsigned char EditorSource::start_search(editline* editor, int) {
  EditorSource* self = of(editor);
  if (!self->searching_) {
    const LineInfo* info = el_line(editor);
    self->saved_line_.assign(info->buffer, info->lastchar);
    self->saved_cursor_ = static_cast<std::size_t>(info->cursor - info->buffer);
    self->searching_ = true;
    self->query_.clear();
    self->match_ = static_cast<int>(self->lines_.size());
    self->matched_ = true;
  }
  self->show_search();
  return CC_REFRESH;
}

bool EditorSource::search_key(const std::string& key) {
  const unsigned char c = static_cast<unsigned char>(key[0]);
  if (key.size() == 1) {
    if (c == 0x07 || c == kEscape) {  // Ctrl-G, Esc: the line as before the search
      end_search(true);
      return true;
    }
    if (c == 0x12) {  // Ctrl-R: the next line back
      find_match(match_);
      show_search();
      return true;
    }
    if (c == 0x7f || c == 0x08) {
      if (!query_.empty()) query_.pop_back();
      find_match(static_cast<int>(lines_.size()));
      show_search();
      return true;
    }
    if (c >= 0x20 && c < 0x7f) {
      query_.push_back(static_cast<char>(c));
      find_match(matched_ && match_ < static_cast<int>(lines_.size()) ? match_ + 1 : static_cast<int>(lines_.size()));
      show_search();
      return true;
    }
  }
  // Any other key ends the search on the line found and does its own work.
  end_search(false);
  return false;
}

void EditorSource::find_match(int from) {
  if (query_.empty()) {
    match_ = static_cast<int>(lines_.size());
    matched_ = true;
    set_line(saved_line_, saved_cursor_);
    return;
  }
  for (int i = from - 1; i >= 0; --i) {
    std::size_t at = lines_[static_cast<std::size_t>(i)].find(query_);
    if (at != std::string::npos) {
      match_ = i;
      matched_ = true;
      set_line(lines_[static_cast<std::size_t>(i)], at);
      return;
    }
  }
  matched_ = false;
}

void EditorSource::show_search() {
  prompt_ = open_line_ + (matched_ ? "(search)'" : "(no match)'") + query_ + "': ";
}

void EditorSource::end_search(bool restore) {
  searching_ = false;
  prompt_ = open_line_;
  if (restore) set_line(saved_line_, saved_cursor_);
}

void EditorSource::set_line(const std::string& text, std::size_t cursor) {
  const LineInfo* info = el_line(editor_);
  el_cursor(editor_, static_cast<int>(info->lastchar - info->cursor));
  info = el_line(editor_);
  el_deletestr(editor_, static_cast<int>(info->cursor - info->buffer));
  if (!text.empty()) el_insertstr(editor_, text.c_str());
  info = el_line(editor_);
  el_cursor(editor_, static_cast<int>(cursor) - static_cast<int>(info->cursor - info->buffer));
}

}  // namespace platform
