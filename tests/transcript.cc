/*
 * Runs the calculator in-process: run_session() feeds it typed text and captures its output,
 * split_at_menus() cuts that at each menu, and the dialogue functions check both ends and return
 * the middle. Only kMenu separates, so a menu in another layout would not split the output.
 */
#include "transcript.h"

#include <sstream>

#include <gtest/gtest.h>

#include "console/console.h"
#include "shell/menu.h"

std::string run_session(const std::string& input, bool terminal, console::ExponentDigits digits) {
  std::istringstream in(input);
  std::ostringstream out;
  console::attach({&in, &out, terminal, digits});
  int status = run_calculator();
  EXPECT_EQ(status, 0);
  return out.str();
}

std::vector<std::string> split_at_menus(const std::string& output) {
  std::vector<std::string> pieces;
  std::string::size_type start = 0;
  for (;;) {
    std::string::size_type at = output.find(kMenu, start);
    if (at == std::string::npos) break;
    pieces.push_back(output.substr(start, at - start));
    start = at + kMenu.size();
  }
  // Pushed even when empty, so n menus give n + 1 pieces.
  pieces.push_back(output.substr(start));
  return pieces;
}

namespace {

// The output between the two menus of a session of one choice and -1, whose
// banner and farewell are checked against the given texts.
std::string between_menus(const std::string& output, const std::string& input, const std::string& banner,
                          const std::string& farewell) {
  std::vector<std::string> pieces = split_at_menus(output);
  EXPECT_EQ(pieces.size(), 3u) << "expected exactly two menus for input: " << input;
  // EXPECT_EQ does not end the function, so this return keeps the indexing below in range.
  if (pieces.size() != 3) return "<" + std::to_string(pieces.size()) + " pieces>";
  EXPECT_EQ(pieces[0], banner);
  EXPECT_EQ(pieces[2], farewell);
  return pieces[1];
}

}  // namespace

std::string dialogue(const std::string& input, console::ExponentDigits digits) {
  // A number the item leaves unread would be taken as a menu choice before the -1 and bring up a
  // third menu.
  return between_menus(run_session(input + "\n-1\n", false, digits), input, kBanner, kFarewell);
}

std::string dialogue_at_terminal(const std::string& input) {
  return between_menus(run_session(input + "\n-1\n", true), input, kClear + kBanner, kClear + kFarewell);
}

void check_dialogues(const std::string& item, const std::vector<DialogueCase>& cases) {
  for (const DialogueCase& c : cases) EXPECT_EQ(dialogue(item + "\n" + c.input), c.expected) << c.input;
}
