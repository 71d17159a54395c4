/*
 * Follows the cursor through text sent to a screen and holds the text of the current question so
 * it can be drawn again. Sent text is counted into a row and column, appended to the question and
 * then shown. A redraw shows and counts the stored text directly, so it is not stored twice. The
 * start of the laid-out part is an offset into the question and has to move whenever the front is
 * cut.
 */
#include "console/screen_track.h"

#include <string_view>

#include "console/progress_note.h"
#include "kernel/work.h"

namespace console {

namespace {

// The question kept for redrawing: its last part where it is longer.
constexpr std::size_t kQuestionRoom = 1 << 14;

}  // namespace

ScreenTrack::ScreenTrack(Screen& screen, Cells cells) : screen_(screen), cells_(cells) {}

Window ScreenTrack::window(int columns, int rows) const {
  if (columns <= 0 || rows <= 0) return Window{};
  Window window;
  window.columns = columns;
  window.rows = rows;
  // The count does not scroll, so row_ can pass the window: row 30 of 24 gives 23.
  window.cursor_row = row_ < rows ? row_ : rows - 1;
  return window;
}

void ScreenTrack::send(const char* data, std::size_t size) {
  before_output();
  if (work::stop) return;  // an abandoned operation's output
  count(data, size);
  keep(data, size);
  screen_.show(data, size);
  after_output(size > 0 && data[size - 1] == '\n');
}

void ScreenTrack::keep(const char* data, std::size_t size) {
  question_.append(data, size);
  if (question_.size() > kQuestionRoom) {
    const std::size_t dropped = question_.size() - kQuestionRoom;
    question_.erase(0, dropped);
    // With 100 bytes dropped, a start of 250 becomes 150; a start of 40 becomes 0, as the layout's
    // own text was cut.
    layout_start_ = layout_start_ > dropped ? layout_start_ - dropped : 0;
  }
}

void ScreenTrack::count(const char* data, std::size_t size) {
  const int columns = screen_.width();
  for (std::size_t i = 0; i < size; ++i) {
    const unsigned char c = static_cast<unsigned char>(data[i]);
    if (c == '\n') {
      ++row_;
      column_ = 0;
    } else if (c == '\r') {
      column_ = 0;
    } else if (c == '\b') {
      if (column_ > 0) --column_;
    } else if (c >= 0x20 && c != 0x7f && (cells_ == Cells::kBytes || (c & 0xc0) != 0x80)) {
      // A full row wraps at the next character, not at its own.
      if (column_ >= columns) {
        // At width 80, the 80th character leaves column 80 on the same row; the 81st gives the
        // next row, column 1.
        ++row_;
        column_ = 0;
      }
      ++column_;
    }
  }
}

void ScreenTrack::cleared() {
  question_.clear();
  layout_ = nullptr;
  row_ = 0;
}

void ScreenTrack::line_read(const std::string& echo) {
  // The echo is only counted: the editor has already shown it, and it belongs to no question.
  count(echo.data(), echo.size());
  question_.clear();
  layout_ = nullptr;
}

void ScreenTrack::fit_question(Layout layout) {
  layout_ = layout;
  // Must be set before the laid-out text is sent, since a redraw discards everything from here on.
  layout_start_ = question_.size();
}

void ScreenTrack::redraw_question() {
  // Drops the old layout's text, which may have been made for another width.
  if (layout_ != nullptr) question_.resize(layout_start_);
  screen_.show(question_.data(), question_.size());
  count(question_.data(), question_.size());
  if (layout_ != nullptr) {
    // Beneath what came before it, laid out for the window as it is now.
    const std::string_view text = layout_(screen_.window(), true);
    screen_.show(text.data(), text.size());
    count(text.data(), text.size());
    question_.append(text.data(), text.size());
  }
}

std::size_t ScreenTrack::through_last_line_end(const char* data, std::size_t size) {
  for (std::size_t n = size; n > 0; --n) {
    // For "ab\ncd" this returns 3, leaving "cd" for later.
    if (data[n - 1] == '\n') return n;
  }
  return size;
}

}  // namespace console
