/*
 * Builds the menu text for a terminal window and picks the roomiest layout that still leaves the
 * typing row in view. Shapes are composed once from the shared word tables, each with a wide and a
 * narrow prompt, and later calls hand out views into that store. The choice depends on the
 * window's size, the cursor's row and what stands above the menu. Banner and farewell skip the
 * store and are composed anew on each call.
 */
#include "shell/menu_layout.h"

#include <initializer_list>

namespace {

constexpr std::string_view kHeading = "OPERATIONS THAT CAN BE PERFORMED";
// Wording and order repeat kPlainMenu, and the numbers match the order of kOperations in menu.cc,
// so a change here has to be made in those places too.
constexpr std::string_view kItems[20] = {
    "1.HELP",
    "2.Standard calculations",
    "3.Logarithmic",
    "4.Exponential",
    "5.Factorial",
    "6.Trigonometric",
    "7.Inverse trigonometric",
    "8.Integration",
    "9.Differentiation",
    "10.Quadratic equations",
    "11.Higher power of any no.",
    "12.Conversion of c-digits",
    "13.Conversion of units",
    "14.Physical constants",
    "15.Operation on Matrices",
    "16.Conversion of coordinates",
    "17.Operations on vectors",
    "18.Operations on complex numbers",
    "19.Square root",
    "20.Equation of plane",
};
// run_calculator's pass recognises a whole menu by finding "21." at the start of a line, so this
// text must keep that beginning.
constexpr std::string_view kClosing = "21.Enter -1 to close the calculator";
constexpr std::string_view kPromptWords = "ENTER THE OPERATION TO BE PERFORMED";
// The prompt's margin as always, and in a window too narrow for it.
constexpr std::size_t kPromptMargin = 20;
constexpr std::size_t kNarrowPromptMargin = 2;
constexpr int kPromptWidth = static_cast<int>(kPromptMargin + kPromptWords.size());
// What the short menu says instead of the items: any number the menu lacks
// is answered with "Wrong choice" and the whole menu.
constexpr std::string_view kShortMenuHint = "1 to 20 (0 lists them), -1 to close";
// Rows 1 to 10 beside rows 11 to 20 need this width.
constexpr int kTwoColumnsWidth = 60;
// The longest of the first ten items has 23 characters, so a gap remains; the longest of the last
// ten has 32, and 28 + 32 gives kTwoColumnsWidth.
constexpr std::size_t kSecondColumn = 28;

constexpr std::string_view kBannerWords = "SCIENTIFIC CALCULATOR";
constexpr std::size_t kBannerMargin = 26;
constexpr std::string_view kFarewellWords = "THANKS FOR USING CALCULATOR";
constexpr std::size_t kFarewellMargin = 16;

// kShapes is the count that sizes the table in menu_text, so it has to stay last.
enum Shape { kAsAlways, kWithoutGaps, kInTwoColumns, kShort, kPromptOnly, kShapes };

std::string prompt(bool narrow) {
  return std::string(narrow ? kNarrowPromptMargin : kPromptMargin, ' ') + std::string(kPromptWords) + "\n";
}

std::string laid_out(Shape shape, bool narrow) {
  std::string text;
  if (shape == kPromptOnly) return prompt(narrow);
  text += "\n";
  if (shape == kShort) return text + std::string(kShortMenuHint) + "\n" + prompt(narrow);
  text += std::string(kHeading) + "\n";
  if (shape == kAsAlways) text += "\n";
  if (shape == kInTwoColumns) {
    for (int i = 0; i < 10; ++i) {
      std::string row(kItems[i]);
      // Pads with blanks, but would also cut off an item longer than kSecondColumn.
      row.resize(kSecondColumn, ' ');
      text += row + std::string(kItems[i + 10]) + "\n";
    }
  } else {
    for (std::string_view item : kItems) text += std::string(item) + "\n";
  }
  if (shape == kAsAlways) text += "\n";
  return text + std::string(kClosing) + "\n" + prompt(narrow);
}

// Every shape, for windows as wide as the prompt and for narrower ones.
const std::string& menu_text(Shape shape, bool narrow) {
  // Built on the first call and kept in a static, which is why menu_for and prompt_for can return
  // views of these strings.
  static const auto texts = [] {
    struct Texts {
      std::string of[kShapes][2];
    } all;
    for (int s = 0; s < kShapes; ++s) {
      for (int n = 0; n < 2; ++n) all.of[s][n] = laid_out(static_cast<Shape>(s), n == 1);
    }
    return all;
  }();
  return texts.of[shape][narrow ? 1 : 0];
}

// The words after a margin of `margin` blanks, the margin narrowed to centre
// them where the window has not the room.
std::string centred(std::string_view words, std::size_t margin, int columns) {
  const std::size_t width = margin + words.size();
  if (columns > 0 && static_cast<std::size_t>(columns) < width) {
    // With 40 columns the 21-character banner gets (40 - 21) / 2 = 9 blanks. The size test keeps
    // the unsigned subtraction from wrapping round; longer words get no margin.
    margin = static_cast<std::size_t>(columns) > words.size() ? (static_cast<std::size_t>(columns) - words.size()) / 2 : 0;
  }
  return std::string(margin, ' ') + std::string(words);
}

}  // namespace

// Text ending in a line end counts one more row, the empty one the cursor lands on: the
// 55-character prompt takes 2 rows in 80 columns.
int rows_taken(std::string_view text, int columns) {
  int rows = 0;
  for (;;) {
    std::size_t line_end = text.find('\n');
    std::size_t length = line_end == std::string_view::npos ? text.size() : line_end;
    // Rounds up: in 80 columns, 80 characters take one row and 81 take two.
    rows += length == 0 || columns <= 0 ? 1 : static_cast<int>((length + columns - 1) / columns);
    if (line_end == std::string_view::npos) return rows;
    text.remove_prefix(line_end + 1);
  }
}

std::string_view menu_for(const console::Window& window, Above above) {
  if (window.rows <= 0 || window.columns <= 0) return kPlainMenu;
  const bool narrow = window.columns < kPromptWidth;
  if (above == Above::menu) return menu_text(kPromptOnly, narrow);
  // The rows from the cursor's to the one the choice is typed on.
  auto fits = [&](Shape shape) {
    return window.cursor_row + rows_taken(menu_text(shape, narrow), window.columns) <= window.rows;
  };
  const bool two_columns = window.columns >= kTwoColumnsWidth;
  // Roomiest first. With cursor_row 2 in a window of 24 rows by 80 columns, the shapes need 27, 25
  // and 15 rows, so two columns is taken.
  for (Shape shape : {kAsAlways, kWithoutGaps, kInTwoColumns}) {
    if (shape == kInTwoColumns && !two_columns) continue;
    if (fits(shape)) return menu_text(shape, narrow);
  }
  if (above == Above::answer) return menu_text(kShort, narrow);
  // Nothing above needs keeping, so every item is written even though the top may scroll away.
  return menu_text(two_columns ? kInTwoColumns : kWithoutGaps, narrow);
}

std::string_view menu_for(const console::Window& window) { return menu_for(window, Above::answer); }

std::string_view prompt_for(const console::Window& window) {
  return menu_text(kPromptOnly, window.columns > 0 && window.columns < kPromptWidth);
}

std::string banner_for(const console::Window& window) {
  return centred(kBannerWords, kBannerMargin, window.columns);
}

std::string farewell_for(const console::Window& window) {
  return centred(kFarewellWords, kFarewellMargin, window.columns);
}
