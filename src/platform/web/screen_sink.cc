#include "platform/web/screen_sink.h"

#include <unistd.h>

#include <string_view>

#include "console/progress_note.h"
#include "kernel/work.h"
#include "platform/web/page.h"

namespace platform {

namespace {

// The question kept for redrawing: its last part where it is longer.
constexpr std::size_t kQuestionRoom = 1 << 14;
// What clears the page's terminal.
constexpr char kClear[] = "\x1b[H\x1b[2J";

}  // namespace

ScreenSink::ScreenSink(char* buffer, std::size_t size, int fd) : FdSink(fd, buffer, size) {}

int ScreenSink::width() const {
  const int columns = page::columns();
  return columns > 0 ? columns : 80;
}

console::Window ScreenSink::window() const {
  console::Window window;
  window.columns = page::columns();
  window.rows = page::rows();
  if (window.columns <= 0 || window.rows <= 0) return console::Window{};
  window.cursor_row = row_ < window.rows ? row_ : window.rows - 1;
  return window;
}

void ScreenSink::cleared() {
  question_.clear();
  layout_ = nullptr;
  row_ = 0;
  column_ = 0;
}

void ScreenSink::line_read(const std::string& echo) {
  count(echo.data(), echo.size());
  question_.clear();
  layout_ = nullptr;
}

void ScreenSink::fit_question(console::Layout layout) {
  flush();
  layout_ = layout;
  layout_start_ = question_.size();
}

void ScreenSink::end_open_line() {
  flush();
  if (column_ != 0) write("\n", 1);
}

void ScreenSink::redraw_question() {
  flush();
  FdSink::send(kClear, sizeof kClear - 1);
  row_ = 0;
  column_ = 0;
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

std::size_t ScreenSink::part_to_send(const char* data, std::size_t size) const {
  for (std::size_t n = size; n > 0; --n) {
    if (data[n - 1] == '\n') return n;
  }
  return size;
}

void ScreenSink::draw(const std::string& text) {
  flush();
  FdSink::send(text.data(), text.size());
}

void ScreenSink::count(const char* data, std::size_t size) {
  const int columns = width();
  for (std::size_t i = 0; i < size; ++i) {
    const unsigned char c = static_cast<unsigned char>(data[i]);
    if (c == '\n') {
      ++row_;
      column_ = 0;
    } else if (c == '\r') {
      column_ = 0;
    } else if (c == '\b') {
      if (column_ > 0) --column_;
    } else if (c >= 0x20 && c != 0x7f && (c & 0xc0) != 0x80) {
      // A full row wraps at the next character, not at its own; a UTF-8
      // sequence takes one cell, at its first byte.
      if (column_ >= columns) {
        ++row_;
        column_ = 0;
      }
      ++column_;
    }
  }
}

void ScreenSink::send(const char* data, std::size_t size) {
  console::before_output();
  if (work::stop) return;  // an abandoned operation's output
  count(data, size);
  question_.append(data, size);
  if (question_.size() > kQuestionRoom) {
    const std::size_t dropped = question_.size() - kQuestionRoom;
    question_.erase(0, dropped);
    layout_start_ = layout_start_ > dropped ? layout_start_ - dropped : 0;
  }
  FdSink::send(data, size);
  console::after_output(size > 0 && data[size - 1] == '\n');
}

}  // namespace platform
