#ifndef SCICALC_PLATFORM_WEB_SCREEN_SINK_H
#define SCICALC_PLATFORM_WEB_SCREEN_SINK_H

#include <cstddef>
#include <string>

#include "console/console.h"
#include "platform/posix/descriptors.h"

namespace platform {

// Standard output at the page's terminal: what FdSink does, and besides it
// keeps track of the screen. It counts the rows and the column the cursor
// has reached since the screen was cleared, and keeps the question being
// answered (what was sent since the last line was read), so that the line
// editor can draw it again; it erases the progress note before it writes;
// and while a stop is asked for (kernel/work.h) it drops what it is given,
// the output of an operation that is being abandoned.
class ScreenSink : public FdSink {
 public:
  // Writes to `fd` (standard output) through the `size` bytes at `buffer`.
  ScreenSink(char* buffer, std::size_t size, int fd = 1);

  // The window's size now, with the cursor's row.
  console::Window window() const;
  // The window's width, at least 1.
  int width() const;
  // The column the cursor stands in: from 0 to width(), width() when the row
  // is full and the next character starts the next one.
  int column() const { return column_; }
  // The screen has been cleared.
  void cleared();
  // The text written next, up to the next line read, is `layout`'s: it is
  // laid out again for the window when the question is written again.
  void fit_question(console::Layout layout);
  // Ends the line the cursor stands on, unless it stands at a line's start.
  void end_open_line();
  // A line has been read: a new question starts. `echo` is what the editor
  // showed of it after the question, on rows the count takes in.
  void line_read(const std::string& echo);
  // Clears the screen and writes the question again, ready for the editor
  // to draw its line after it.
  void redraw_question();
  // Sends the editor's own drawing at once: not counted, not kept.
  void draw(const std::string& text);

 protected:
  void send(const char* data, std::size_t size) override;
  // A full block goes out up to its last line end, so that the screen shows
  // whole lines and the progress note has a line's start to stand at.
  std::size_t part_to_send(const char* data, std::size_t size) const override;

 private:
  void count(const char* data, std::size_t size);

  std::string question_;
  // Where in question_ the text of layout_ starts (none: null).
  console::Layout layout_ = nullptr;
  std::size_t layout_start_ = 0;
  int row_ = 0;
  int column_ = 0;
};

}  // namespace platform

#endif
