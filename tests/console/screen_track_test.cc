// The cursor and the question a sink at a screen keeps track of: the cells a
// byte takes, the wrap of a full row, and the question written again.
#include "console/screen_track.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace {

// A screen `width` columns wide and 5 rows high that keeps what it is shown.
class FakeScreen : public console::Screen {
 public:
  explicit FakeScreen(int width) : width_(width) {}
  void set_track(const console::ScreenTrack* track) { track_ = track; }
  int width() const override { return width_; }
  console::Window window() const override { return track_->window(width_, 5); }
  void show(const char* data, std::size_t size) override { shown.append(data, size); }
  std::string shown;

 private:
  int width_;
  const console::ScreenTrack* track_ = nullptr;
};

std::string_view menu(const console::Window& window, bool redrawn) {
  static std::string text;
  text = "menu " + std::to_string(window.columns) + "x" + std::to_string(window.cursor_row) + (redrawn ? "!" : "") + "\n";
  return text;
}

}  // namespace

TEST(ScreenTrack, CountsTheCellsEachPlatformsTerminalTakes) {
  using Cells = console::ScreenTrack::Cells;
  struct Case {
    const char* text;
    Cells cells;
    int column;
    int cursor_row;
  };
  const Case cases[] = {
      {"0123456789", Cells::kBytes, 10, 0},   // a full row waits to wrap
      {"0123456789a", Cells::kBytes, 1, 1},   // and wraps at the next character
      {"ab\rc", Cells::kBytes, 1, 0},
      {"ab\b\b\bc", Cells::kBytes, 1, 0},     // not back past the row's start
      {"a\x7f\x01" "b", Cells::kBytes, 2, 0},  // controls take no cell
      {"\xc2\xb5\xe2\x88\x9a", Cells::kBytes, 5, 0},
      {"\xc2\xb5\xe2\x88\x9a", Cells::kUtf8, 2, 0},  // a sequence a cell
      {"\xe2\x88\x9a" "012345678" "\xc2\xb5", Cells::kUtf8, 1, 1},
      {"a\n\n\n\n\n\nb", Cells::kUtf8, 1, 4},  // at most the last row
  };
  for (const Case& c : cases) {
    FakeScreen screen(10);
    console::ScreenTrack track(screen, c.cells);
    track.count(c.text, std::string(c.text).size());
    EXPECT_EQ(track.column(), c.column) << c.text;
    EXPECT_EQ(track.window(10, 5).cursor_row, c.cursor_row) << c.text;
  }
}

TEST(ScreenTrack, WritesTheQuestionAgainWithItsLayoutFittedAnew) {
  FakeScreen screen(20);
  console::ScreenTrack track(screen, console::ScreenTrack::Cells::kBytes);
  screen.set_track(&track);
  track.send("answer\n", 7);
  track.line_read("1\n");
  track.send("Title\n", 6);
  track.fit_question(menu);
  const std::string_view first = menu(screen.window(), false);
  track.send(first.data(), first.size());
  track.send("Choice: ", 8);
  EXPECT_EQ(track.window(20, 5).cursor_row, 4);
  screen.shown.clear();
  track.home();
  track.redraw_question();
  EXPECT_EQ(screen.shown, "Title\nmenu 20x1!\n") << "what came since the line read, the menu laid out where it now stands";
  screen.shown.clear();
  track.home();
  track.redraw_question();
  EXPECT_EQ(screen.shown, "Title\nmenu 20x1!\n") << "the menu drawn again replaces the one before";
}
