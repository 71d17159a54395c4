#include "platform/posix/line_editor.h"

#include <histedit.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/posix/descriptors.h"
#include "platform/posix/signals.h"

namespace platform {

EditorSource::EditorSource(console::BlockSink& out) : out_(out) {
  editor_ = el_init("scicalc", stdin, stdout, stderr);
  history_ = history_init();
  HistEvent event;
  ::history(history_, &event, H_SETSIZE, 1000);
  ::history(history_, &event, H_SETUNIQUE, 1);  // no line twice in a row
  el_set(editor_, EL_CLIENTDATA, this);
  el_set(editor_, EL_EDITOR, "emacs");
  el_set(editor_, EL_HIST, ::history, history_);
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

EditorSource::~EditorSource() {
  el_end(editor_);
  history_end(history_);
}

bool EditorSource::fill() {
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
  interrupt_noted = 0;
  waiting_for_line = 1;
  int count = 0;
  const char* line = el_gets(editor_, &count);
  waiting_for_line = 0;
  sigprocmask(SIG_SETMASK, &previous, nullptr);
  std::fflush(stdout);
  if (interrupt_noted) {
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

void EditorSource::remember(const std::string& line) {
  std::string text = line;
  if (!text.empty() && text.back() == '\n') text.pop_back();
  if (text.find_first_not_of(" \t\r") == std::string::npos) return;
  HistEvent event;
  ::history(history_, &event, H_ENTER, text.c_str());
}

EditorSource* EditorSource::of(editline* editor) {
  void* data = nullptr;
  el_get(editor, EL_CLIENTDATA, &data);
  return static_cast<EditorSource*>(data);
}

char* EditorSource::prompt_of(editline* editor) { return &of(editor)->prompt_[0]; }

// Ctrl-C, which arrives only while this waits, ends the editor's read as a
// failure; the caller sees the flag.
int EditorSource::read_key(editline* editor, wchar_t* key) {
  EditorSource* self = of(editor);
  for (;;) {
    if (interrupt_noted) return -1;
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

}  // namespace platform
