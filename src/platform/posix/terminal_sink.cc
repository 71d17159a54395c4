#include "platform/posix/terminal_sink.h"

#include <sys/ioctl.h>

namespace platform {

TerminalSink::TerminalSink(int fd, char* buffer, std::size_t size, std::string clear)
    : FdSink(fd, buffer, size), clear_(std::move(clear)), fd_(fd) {}

int TerminalSink::width() const {
  winsize size{};
  if (ioctl(fd_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return 80;
}

console::Window TerminalSink::window() const {
  winsize size{};
  if (ioctl(fd_, TIOCGWINSZ, &size) != 0) return console::Window{};
  return track_.window(size.ws_col, size.ws_row);
}

void TerminalSink::cleared() {
  // Where nothing was cleared the rows are counted from here all the same:
  // what follows scrolls what came before, and the menu is fitted so that
  // the next dialogue's answer stays in view beneath it as on a cleared
  // screen. The cursor stays where it was on its row.
  track_.cleared();
  if (!clear_.empty()) track_.home();
}

void TerminalSink::line_read(const std::string& echo) { track_.line_read(echo); }

void TerminalSink::fit_question(console::Layout layout) {
  flush();
  track_.fit_question(layout);
}

void TerminalSink::end_open_line() {
  flush();
  if (track_.column() != 0) write("\n", 1);
}

void TerminalSink::redraw_question() {
  flush();
  if (!clear_.empty()) {
    FdSink::send(clear_.data(), clear_.size());
    track_.home();
  } else {
    FdSink::send("\n", 1);
    track_.count("\n", 1);
  }
  track_.redraw_question();
}

std::size_t TerminalSink::part_to_send(const char* data, std::size_t size) const {
  return console::ScreenTrack::through_last_line_end(data, size);
}

void TerminalSink::send(const char* data, std::size_t size) { track_.send(data, size); }

void TerminalSink::show(const char* data, std::size_t size) { FdSink::send(data, size); }

}  // namespace platform
