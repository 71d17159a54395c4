#ifndef SCICALC_TESTS_TRANSCRIPT_H
#define SCICALC_TESTS_TRANSCRIPT_H

#include <string>
#include <vector>

#include "console/format.h"

// In-process sessions of the real menu loop over string streams.

// Texts the shell writes around every dialogue.
extern const std::string kBanner;    // the banner line, with its line end
extern const std::string kMenu;      // one menu pass: its opening line end and the four writes
extern const std::string kFarewell;  // the farewell line, with its line end

// Everything the program writes for `input`, which is followed by the end of input.
std::string run_session(const std::string& input, bool terminal = false,
                        console::ExponentDigits digits = console::ExponentDigits::three);

// The output split at every menu: [0] is the banner, [i] what followed the i-th menu.
std::vector<std::string> split_at_menus(const std::string& output);

// What one menu choice writes: `input` holds the choice and its dialogue's numbers;
// "-1" is typed on the next line and the output between the two menus is returned.
std::string dialogue(const std::string& input,
                     console::ExponentDigits digits = console::ExponentDigits::three);

#endif
