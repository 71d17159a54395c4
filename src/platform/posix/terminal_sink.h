#ifndef SCICALC_PLATFORM_POSIX_TERMINAL_SINK_H
#define SCICALC_PLATFORM_POSIX_TERMINAL_SINK_H

#include <cstddef>
#include <string>

#include "console/console.h"
#include "platform/posix/descriptors.h"

namespace platform {

// Standard output at a terminal: what FdSink does, and besides it keeps track
// of the screen. It counts the rows written since the screen was cleared
// (the cursor's row) and keeps the question being answered (what was sent
// since the last line was read), so that the line editor can draw it again;
// it erases the progress note before it writes; and while a stop is asked for
// (kernel/work.h) it drops what it is given, the output of an operation that
// is being abandoned.
class TerminalSink : public FdSink {
 public:
  // Writes to fd through the `size` bytes at `buffer`; `clear` is what
  // clears the screen (empty: the terminal cannot).
  TerminalSink(int fd, char* buffer, std::size_t size, std::string clear);

  // The window's size now, with the cursor's row.
  console::Window window() const;
  // The screen has been cleared.
  void cleared();
  // A line has been read: a new question starts. `echo` is the line as the
  // editor showed it, its prompt before it, on rows the count takes in.
  void line_read(const std::string& echo);
  // The text written next, up to the next line read, is `layout`'s: it is
  // laid out again for the window when the question is written again.
  void fit_question(console::Layout layout);
  // Clears the screen and writes the question again, ready for the editor
  // to draw its line beneath; on a terminal that cannot clear, beneath what
  // is there.
  void redraw_question();

 protected:
  void send(const char* data, std::size_t size) override;

 private:
  // Moves the counted cursor over the `size` bytes at `data`.
  void count(const char* data, std::size_t size);
  int columns() const;

  std::string clear_;
  std::string question_;
  // Where in question_ the text of layout_ starts (none: null).
  console::Layout layout_ = nullptr;
  std::size_t layout_start_ = 0;
  int row_ = 0;
  int column_ = 0;
  int fd_;
};

}  // namespace platform

#endif
