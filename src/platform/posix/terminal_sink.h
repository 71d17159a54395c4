#ifndef SCICALC_PLATFORM_POSIX_TERMINAL_SINK_H
#define SCICALC_PLATFORM_POSIX_TERMINAL_SINK_H

#include <cstddef>
#include <string>

#include "console/console.h"
#include "console/screen_track.h"
#include "platform/posix/descriptors.h"

namespace platform {

// Standard output at a terminal: what FdSink does, and besides it keeps track
// of the screen (console::ScreenTrack), each byte from 0x20 on but 0x7f a
// cell, so that the line editor can draw the question again.
class TerminalSink : public FdSink, private console::Screen {
 public:
  // Writes to fd through the `size` bytes at `buffer`; `clear` is what
  // clears the screen (empty: the terminal cannot).
  TerminalSink(int fd, char* buffer, std::size_t size, std::string clear);

  // The window's size now, with the cursor's row.
  console::Window window() const override;
  // The window's width, at least 1.
  int width() const override;
  // The screen has been cleared.
  void cleared();
  // A line has been read: a new question starts. `echo` is the line as the
  // editor showed it, its prompt before it, on rows the count takes in.
  void line_read(const std::string& echo);
  // The text written next, up to the next line read, is `layout`'s: it is
  // laid out again for the window when the question is written again.
  void fit_question(console::Layout layout);
  // Ends the line the cursor stands on, unless it stands at a line's start.
  void end_open_line();
  // Clears the screen and writes the question again, ready for the editor
  // to draw its line beneath; on a terminal that cannot clear, beneath what
  // is there.
  void redraw_question();

 protected:
  void send(const char* data, std::size_t size) override;
  // A full block goes out up to its last line end, so that the screen shows
  // whole lines and the progress note has a line's start to stand at.
  std::size_t part_to_send(const char* data, std::size_t size) const override;

 private:
  void show(const char* data, std::size_t size) override;

  std::string clear_;
  int fd_;
  console::ScreenTrack track_{*this, console::ScreenTrack::Cells::kBytes};
};

}  // namespace platform

#endif
