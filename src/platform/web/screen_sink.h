#ifndef SCICALC_PLATFORM_WEB_SCREEN_SINK_H
#define SCICALC_PLATFORM_WEB_SCREEN_SINK_H

#include <cstddef>
#include <string>

#include "console/console.h"
#include "console/screen_track.h"
#include "platform/posix/descriptors.h"

namespace platform {

// Standard output at the page's terminal: what FdSink does, and besides it
// keeps track of the screen (console::ScreenTrack), a UTF-8 sequence a cell,
// so that the line editor can draw the question again.
class ScreenSink : public FdSink, private console::Screen {
 public:
  // Writes to `fd` (standard output) through the `size` bytes at `buffer`.
  ScreenSink(char* buffer, std::size_t size, int fd = 1);

  // The window's size now, with the cursor's row.
  console::Window window() const override;
  // The window's width, at least 1.
  int width() const override;
  // The column the cursor stands in: from 0 to width(), width() when the row
  // is full and the next character starts the next one.
  int column() const { return track_.column(); }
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
  void show(const char* data, std::size_t size) override;

  console::ScreenTrack track_{*this, console::ScreenTrack::Cells::kUtf8};
};

}  // namespace platform

#endif
