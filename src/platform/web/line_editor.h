#ifndef SCICALC_PLATFORM_WEB_LINE_EDITOR_H
#define SCICALC_PLATFORM_WEB_LINE_EDITOR_H

#include <cstddef>
#include <string>
#include <vector>

#include "console/channel.h"
#include "platform/web/screen_sink.h"

namespace platform {

// Whole lines typed at the page's terminal, each with its line end, edited
// where the question leaves the cursor: printable characters are inserted,
// Left and Right (Ctrl-B, Ctrl-F), Home and End (Ctrl-A, Ctrl-E), Ctrl- or
// Alt-Left and -Right move, Backspace and Delete (Ctrl-D on a line that is
// not empty) delete, Ctrl-W the word before the cursor, Ctrl-U and Ctrl-K
// what is before and after the cursor,
// Up and Down go through this run's lines, Ctrl-L and a change of the
// window's size clear the screen and draw the question and the line again.
// Ctrl-C drops the line and ends the fill as the end of input, the interrupt
// noted (take_interrupt); Ctrl-D on an empty line is the end of the input.
// Other keys, and characters beyond ASCII, type nothing. Keys typed while the line read is worked on wait,
// unseen, for the next line.
class KeyEditor : public console::Source {
 public:
  explicit KeyEditor(ScreenSink& out);

  bool fill() override;
  // True (once) when Ctrl-C abandoned the wait for a line.
  bool take_interrupt();

 private:
  enum class Outcome { typing, line, interrupted, ended };
  Outcome on_key(int key);
  Outcome on_sequence(const std::string& sequence);
  // The line drawn again after the question, the cursor where it belongs.
  void refresh();
  // Moves the drawn cursor to `offset` cells after the start of the row the
  // line starts on.
  std::string move_to(int offset) const;
  void recall(std::size_t entry);
  void remember();

  ScreenSink& out_;
  std::string line_;
  std::size_t cursor_ = 0;
  int start_ = 0;       // the column the line starts in
  int drawn_at_ = 0;    // where the drawn cursor stands, in cells from the start's row
  int width_ = 80;
  std::vector<std::string> history_;
  std::size_t entry_ = 0;  // the history's line shown; history_.size(): the line being typed
  std::string typed_;      // the line being typed, while an older one is shown
  std::string ready_;      // the line read, with its line end
  bool interrupted_ = false;
};

}  // namespace platform

#endif
