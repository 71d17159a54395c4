// The menu laid out for the window it is read in.
#include "shell/menu_layout.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "transcript.h"

namespace {

// The menu without its empty lines inside.
std::string without_gaps(std::string menu) {
  for (std::size_t at; (at = menu.find("\n\n", 1)) != std::string::npos;) menu.erase(at, 1);
  return menu;
}

// The menu with the prompt's margin of a window narrower than the prompt.
std::string narrow(std::string menu) {
  const std::string margin(20, ' ');
  menu.replace(menu.rfind(margin), margin.size(), "  ");
  return menu;
}

const std::string kShort = "\n1 to 20 (0 lists them), -1 to close\n" + kMenu.substr(kMenu.rfind("   "
                                                                                                  "                 ENTER"));

// The lines of `text`.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

}  // namespace

TEST(MenuLayout, TheMenuAsAlwaysWhereItFitsBeneathTheCursorAndSmallerWhereNot) {
  const std::string gapless = without_gaps(kMenu);
  const std::string prompt = kMenu.substr(kMenu.rfind('\n', kMenu.size() - 2) + 1);
  struct Case {
    console::Window window;
    Above above;
    std::string menu;
  } cases[] = {
      {{0, 0, 0}, Above::answer, kMenu},    // a pipe or a file
      {{0, 0, 0}, Above::menu, kMenu},
      {{100, 50, 3}, Above::answer, kMenu},  // room to spare
      {{80, 30, 3}, Above::answer, kMenu},   // the 27 rows down to the choice's fit exactly
      {{80, 29, 3}, Above::answer, gapless},  // one row short: the empty lines go
      {{80, 28, 3}, Above::answer, gapless},
      {{80, 27, 3}, Above::answer, kMenuInTwoColumns},
      {{80, 24, 1}, Above::nothing_to_keep, kMenuInTwoColumns},  // the banner at 80 x 24
      {{80, 24, 3}, Above::answer, kMenuInTwoColumns},           // item 19's answer at 80 x 24
      {{80, 24, 9}, Above::answer, kMenuInTwoColumns},           // the longest answer two columns leave in view
      {{80, 24, 10}, Above::answer, kShort},                     // a longer one: the short menu
      {{80, 24, 23}, Above::answer, kShort},
      {{80, 24, 23}, Above::nothing_to_keep, kMenuInTwoColumns},  // nothing to keep: every item
      {{80, 24, 18}, Above::menu, prompt},                        // the question alone
      {{60, 24, 3}, Above::answer, kMenuInTwoColumns},            // the two columns just fit the width
      {{59, 24, 3}, Above::answer, kShort},                       // too narrow for them
      {{59, 24, 3}, Above::nothing_to_keep, gapless},
      {{55, 40, 3}, Above::answer, kMenu},                 // the prompt just fits the width
      {{54, 40, 3}, Above::answer, narrow(kMenu)},         // its margin narrowed
      {{40, 30, 3}, Above::answer, narrow(kMenu)},
      {{40, 12, 3}, Above::answer, narrow(kShort)},
      {{40, 12, 1}, Above::nothing_to_keep, narrow(gapless)},
      {{40, 12, 8}, Above::menu, narrow(prompt)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(menu_for(c.window, c.above), c.menu) << c.window.columns << "x" << c.window.rows << ", cursor on row "
                                                   << c.window.cursor_row << ", above " << static_cast<int>(c.above);
  }
  EXPECT_EQ(menu_for({80, 24, 3}), menu_for({80, 24, 3}, Above::answer));
}

// In every window from 40 x 12 up: no line wider than the window (so none is
// broken across rows), the question beneath an answer of up to all but the
// short menu's rows, and every item's number and name where nothing is kept.
TEST(MenuLayout, EveryWindowFromFortyByTwelveUp) {
  const std::vector<std::string> items = [] {
    std::vector<std::string> all;
    for (const std::string& line : lines_of(kMenu)) {
      if (!line.empty() && line[0] >= '1' && line[0] <= '9') all.push_back(line);
    }
    return all;
  }();
  ASSERT_EQ(items.size(), 21u);
  for (int columns = 40; columns <= 140; ++columns) {
    for (int rows = 12; rows <= 60; ++rows) {
      for (int cursor = 0; cursor < rows; ++cursor) {
        const console::Window window{columns, rows, cursor};
        const std::string where = std::to_string(columns) + "x" + std::to_string(rows) + ", row " + std::to_string(cursor);
        for (Above above : {Above::answer, Above::nothing_to_keep, Above::menu}) {
          const std::string menu(menu_for(window, above));
          for (const std::string& line : lines_of(menu)) {
            ASSERT_LE(line.size(), static_cast<std::size_t>(columns)) << where << ": " << line;
          }
          ASSERT_NE(menu.find("ENTER THE OPERATION TO BE PERFORMED\n"), std::string::npos) << where;
          if (above == Above::answer && cursor + 4 <= rows) {
            ASSERT_LE(cursor + rows_taken(menu, columns), rows) << where << ": the answer scrolls away";
          }
          if (above == Above::nothing_to_keep) {
            for (const std::string& item : items) {
              bool found = false;
              for (const std::string& line : lines_of(menu)) {
                const std::size_t at = line.find(item);
                found = found || (at != std::string::npos && (at == 0 || line[at - 1] == ' '));
              }
              ASSERT_TRUE(found) << where << ": no " << item;
            }
          }
        }
      }
    }
  }
}

TEST(MenuLayout, BannerAndFarewellCentredWhereTheWindowIsNarrow) {
  struct Case {
    int columns;
    std::string banner;
    std::string farewell;
  } cases[] = {
      {0, kBanner, kFarewell},
      {80, kBanner, kFarewell},
      {47, kBanner, kFarewell},
      {46, "            SCIENTIFIC CALCULATOR\n", kFarewell},
      {43, "           SCIENTIFIC CALCULATOR\n", kFarewell},
      {42, "          SCIENTIFIC CALCULATOR\n", "       THANKS FOR USING CALCULATOR\n"},
      {40, "         SCIENTIFIC CALCULATOR\n", "      THANKS FOR USING CALCULATOR\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(banner_for({c.columns, 24, 0}) + "\n", c.banner) << c.columns;
    EXPECT_EQ(farewell_for({c.columns, 24, 0}) + "\n", c.farewell) << c.columns;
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
