/*
 * Passes output on to a terminal while working out the cursor's place by counting, without asking
 * the terminal for it. Text given to send() moves row_ and column_ and joins question_ before
 * FdSink writes it. redraw_question() replays question_ through FdSink::send instead, so the
 * replay is counted but what is kept is not added twice. Clearing and typed lines bypass send(),
 * so cleared() and line_read() have to report them or the count drifts.
 */
#include "platform/posix/terminal_sink.h"

#include <sys/ioctl.h>

#include "console/progress_note.h"
#include "kernel/work.h"

namespace platform {

namespace {

// The question kept for redrawing: its last part where it is longer.
constexpr std::size_t kQuestionRoom = 1 << 14;

}  // namespace

TerminalSink::TerminalSink(int fd, char* buffer, std::size_t size, std::string clear)
    : FdSink(fd, buffer, size), clear_(std::move(clear)), fd_(fd) {}

int TerminalSink::columns() const {
  winsize size{};
  if (ioctl(fd_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return 80;
}

console::Window TerminalSink::window() const {
  winsize size{};
  if (ioctl(fd_, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return console::Window{};
  console::Window window;
  window.columns = size.ws_col;
  window.rows = size.ws_row;
  // row_ runs on past the bottom as the screen scrolls: with 24 rows, a count of 30 gives cursor
  // row 23.
  window.cursor_row = row_ < window.rows ? row_ : window.rows - 1;
  return window;
}

void TerminalSink::cleared() {
  question_.clear();
  layout_ = nullptr;
  if (clear_.empty()) return;  // nothing was cleared: the rows stay counted
  row_ = 0;
  column_ = 0;
}

void TerminalSink::line_read(const std::string& echo) {
  count(echo.data(), echo.size());
  question_.clear();
  layout_ = nullptr;
}

void TerminalSink::fit_question(console::Layout layout) {
  // Flushed first, so that buffered text lies before layout_start_ and is not cut off as part of
  // the layout.
  flush();
  layout_ = layout;
  layout_start_ = question_.size();
}

void TerminalSink::redraw_question() {
  flush();
  if (!clear_.empty()) {
    FdSink::send(clear_.data(), clear_.size());
    row_ = 0;
    column_ = 0;
  } else {
    FdSink::send("\n", 1);
    count("\n", 1);
  }
  // The old layout's text goes; a new one is appended below.
  if (layout_ != nullptr) question_.resize(layout_start_);
  FdSink::send(question_.data(), question_.size());
  count(question_.data(), question_.size());
  if (layout_ != nullptr) {
    // Beneath what came before it, laid out for the window as it is now.
    const std::string_view text = layout_(window(), true);
    FdSink::send(text.data(), text.size());
    count(text.data(), text.size());
    question_.append(text.data(), text.size());
  }
}

void TerminalSink::count(const char* data, std::size_t size) {
  const int width = columns();
  for (std::size_t i = 0; i < size; ++i) {
    const unsigned char c = static_cast<unsigned char>(data[i]);
    if (c == '\n') {
      ++row_;
      column_ = 0;
    } else if (c == '\r') {
      column_ = 0;
    } else if (c == '\b') {
      if (column_ > 0) --column_;
    } else if (c >= 0x20 && c != 0x7f) {
      // A full row wraps at the next character, not at its own.
      if (column_ >= width) {
        // At width 80, the 80th character leaves column_ at 80 on the same row; a line end then
        // moves down one row, not two.
        ++row_;
        column_ = 0;
      }
      ++column_;
    }
  }
}

void TerminalSink::send(const char* data, std::size_t size) {
  console::before_output();
  if (work::stop) return;  // an abandoned operation's output
  count(data, size);
  question_.append(data, size);
  if (question_.size() > kQuestionRoom) {
    const std::size_t dropped = question_.size() - kQuestionRoom;
    question_.erase(0, dropped);
    // The mark moves with the text: when 16 bytes are dropped, 100 becomes 84, and 10 becomes 0.
    layout_start_ = layout_start_ > dropped ? layout_start_ - dropped : 0;
  }
  FdSink::send(data, size);
  console::after_output(size > 0 && data[size - 1] == '\n');
}

}  // namespace platform
