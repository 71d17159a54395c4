// The menu laid out for the window it is read in.
#include "shell/menu_layout.h"

#include <string>

#include <gtest/gtest.h>

#include "transcript.h"

namespace {

// The menu without its empty lines inside.
std::string without_gaps() {
  std::string menu = kMenu;
  for (std::size_t at; (at = menu.find("\n\n", 1)) != std::string::npos;) menu.erase(at, 1);
  return menu;
}

}  // namespace

TEST(MenuLayout, TheMenuAsAlwaysWhereItFitsBeneathTheCursorAndSmallerWhereNot) {
  const std::string gapless = without_gaps();
  struct Case {
    console::Window window;
    const std::string& menu;
  } cases[] = {
      {{0, 0, 0}, kMenu},             // a pipe or a file
      {{100, 50, 3}, kMenu},          // room to spare
      {{80, 30, 3}, kMenu},           // the 27 rows down to the choice's fit exactly
      {{80, 29, 3}, gapless},         // one row short: the empty lines go
      {{80, 28, 3}, gapless},
      {{80, 27, 3}, kMenuInTwoColumns},
      {{80, 24, 1}, kMenuInTwoColumns},   // the banner at 80 x 24
      {{80, 24, 3}, kMenuInTwoColumns},   // item 19's answer at 80 x 24
      {{80, 24, 23}, kMenuInTwoColumns},  // nothing fits: the smallest
      {{60, 24, 3}, kMenuInTwoColumns},   // the two columns just fit the width
      {{59, 24, 3}, gapless},             // too narrow for them
      {{40, 60, 3}, kMenu},               // narrow, long enough for the wrapped prompt too
      {{40, 30, 3}, gapless},             // the prompt takes two rows at 40 columns
  };
  for (const Case& c : cases) {
    EXPECT_EQ(menu_for(c.window), c.menu)
        << c.window.columns << "x" << c.window.rows << ", cursor on row " << c.window.cursor_row;
  }
}

TEST(MenuLayout, RowsTakenCountWrappedLinesAndTheRowBeneath) {
  EXPECT_EQ(rows_taken("", 80), 1);
  EXPECT_EQ(rows_taken("\n", 80), 2);
  EXPECT_EQ(rows_taken("abc\n", 3), 2);    // a full row wraps only at the next character
  EXPECT_EQ(rows_taken("abcd\n", 3), 3);
  EXPECT_EQ(rows_taken(kMenu, 80), 27);    // down to the row the choice is typed on
  EXPECT_EQ(rows_taken(kMenu, 40), 28);    // the prompt wraps
  EXPECT_EQ(rows_taken(kMenuInTwoColumns, 80), 15);
}
