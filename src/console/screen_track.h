#ifndef SCICALC_CONSOLE_SCREEN_TRACK_H
#define SCICALC_CONSOLE_SCREEN_TRACK_H

#include <cstddef>
#include <string>

#include "console/console.h"

namespace console {

// The device beneath a sink that keeps track of its screen: the platform's.
class Screen {
 public:
  // The window's width, at least 1.
  virtual int width() const = 0;
  // The window's size now, with the cursor's row.
  virtual Window window() const = 0;
  // Sends the `size` bytes at `data` to the device at once.
  virtual void show(const char* data, std::size_t size) = 0;

 protected:
  ~Screen() = default;
};

// What a sink at a screen keeps of it: the rows and the column the cursor has
// reached since the screen was cleared, and the question being answered (what
// was sent since the last line was read), so that a line editor can draw it
// again. What it is given it sends on through its Screen: it erases the
// progress note before, and while a stop is asked for (kernel/work.h) it drops
// what it is given, the output of an operation that is being abandoned.
class ScreenTrack {
 public:
  // What takes a cell of a row.
  enum class Cells {
    kBytes,  // every byte from 0x20 on but 0x7f
    kUtf8,   // those that start a UTF-8 sequence: a sequence takes one cell
  };

  ScreenTrack(Screen& screen, Cells cells);
  ScreenTrack(const ScreenTrack&) = delete;
  ScreenTrack& operator=(const ScreenTrack&) = delete;

  // The column the cursor stands in: from 0 to the width, the width when the
  // row is full and the next character starts the next one.
  int column() const { return column_; }
  // A window of `columns` and `rows` with the cursor's row on it; none where
  // either is not known (0 or less).
  Window window(int columns, int rows) const;

  // Sends on the `size` bytes at `data`, counted and kept with the question.
  void send(const char* data, std::size_t size);
  // Moves the counted cursor over the `size` bytes at `data`.
  void count(const char* data, std::size_t size);
  // The screen has been cleared: the question is forgotten and the rows are
  // counted from here. The cursor's column stays as it was.
  void cleared();
  // The cursor stands at the start of the screen's first row.
  void home() { row_ = 0; column_ = 0; }
  // A line has been read: a new question starts. `echo` is what the editor
  // showed of it, on rows the count takes in.
  void line_read(const std::string& echo);
  // The text sent next, up to the next line read, is `layout`'s: it is laid
  // out again for the window when the question is written again.
  void fit_question(Layout layout);
  // Writes the question again where the cursor stands, its layout's part laid
  // out for the window as it is now.
  void redraw_question();

  // How much of the `size` bytes at `data` to send on so that the screen shows
  // whole lines: up to the last line end, or all where there is none.
  static std::size_t through_last_line_end(const char* data, std::size_t size);

 private:
  // Keeps the `size` bytes at `data` with the question.
  void keep(const char* data, std::size_t size);

  Screen& screen_;
  const Cells cells_;
  std::string question_;
  // Where in question_ the text of layout_ starts (none: null).
  Layout layout_ = nullptr;
  std::size_t layout_start_ = 0;
  int row_ = 0;
  int column_ = 0;
};

}  // namespace console

#endif
