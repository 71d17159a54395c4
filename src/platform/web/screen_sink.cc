/*
 * Routes output through track_ on its way to the page's terminal: send() hands text to track_, and
 * show() writes it out. draw() and the clearing sequence go straight to FdSink, so the editor's
 * drawing leaves the tracked position alone. fit_question() and end_open_line() flush first,
 * because track_ has not seen text still buffered.
 */
#include "platform/web/screen_sink.h"

#include "platform/web/page.h"

namespace platform {

namespace {

// What clears the page's terminal.
constexpr char kClear[] = "\x1b[H\x1b[2J";

}  // namespace

ScreenSink::ScreenSink(char* buffer, std::size_t size, int fd) : FdSink(fd, buffer, size) {}

int ScreenSink::width() const {
  const int columns = page::columns();
  // KeyEditor divides by this width, so zero must not reach it.
  return columns > 0 ? columns : 80;
}

console::Window ScreenSink::window() const { return track_.window(page::columns(), page::rows()); }

void ScreenSink::cleared() {
  track_.cleared();
  track_.home();
}

void ScreenSink::line_read(const std::string& echo) { track_.line_read(echo); }

void ScreenSink::fit_question(console::Layout layout) {
  flush();
  track_.fit_question(layout);
}

void ScreenSink::end_open_line() {
  flush();
  if (track_.column() != 0) write("\n", 1);
}

void ScreenSink::redraw_question() {
  flush();
  FdSink::send(kClear, sizeof kClear - 1);
  track_.home();
  track_.redraw_question();
}

std::size_t ScreenSink::part_to_send(const char* data, std::size_t size) const {
  return console::ScreenTrack::through_last_line_end(data, size);
}

void ScreenSink::draw(const std::string& text) {
  flush();
  FdSink::send(text.data(), text.size());
}

void ScreenSink::send(const char* data, std::size_t size) { track_.send(data, size); }

// Names FdSink's send outright; this class's own would hand the text back to track_.
void ScreenSink::show(const char* data, std::size_t size) { FdSink::send(data, size); }

}  // namespace platform
