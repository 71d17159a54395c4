// What a line-mode read of the console means, and the text it becomes. Wine
// gives a test no console to type at, so Ctrl-Z and Ctrl-C at a console are
// shown here through the logic that decides them.
#include "platform/windows/console_input.h"

#include <windows.h>

#include <string>

#include <gtest/gtest.h>

using platform::ConsoleRead;

// Each row feeds one combination of read result and console state to judge_console_read, and its
// name is printed if the meaning differs. An interrupt outranks whatever was read: L"7\r\n" with
// the interrupt noted is still interrupted.
TEST(WindowsConsoleInput, WhatAReadMeans) {
  struct Case {
    const char* name;
    bool succeeded;
    // Counts even when the read succeeded: an empty read with ERROR_OPERATION_ABORTED is an
    // interrupt, while the same read with ERROR_SUCCESS is the end of input.
    unsigned long error;
    std::wstring typed;
    // Ctrl-Z ends input only as the first character of a line, so L"\x1a\r\n" is end_of_input when
    // this is true and plain text when it is false.
    bool at_line_start;
    bool interrupt_noted;
    ConsoleRead meaning;
  } cases[] = {
      {"a line", true, ERROR_SUCCESS, L"12\r\n", true, false, ConsoleRead::text},
      {"the rest of a long line", true, ERROR_SUCCESS, L"34\r\n", false, false, ConsoleRead::text},
      {"Ctrl-Z, Enter", true, ERROR_SUCCESS, L"\x1a\r\n", true, false, ConsoleRead::end_of_input},
      {"Ctrl-Z and more, Enter", true, ERROR_SUCCESS, L"\x1a" L"5\r\n", true, false, ConsoleRead::end_of_input},
      {"Ctrl-Z after text", true, ERROR_SUCCESS, L"5\x1a\r\n", true, false, ConsoleRead::text},
      {"Ctrl-Z within a long line", true, ERROR_SUCCESS, L"\x1a\r\n", false, false, ConsoleRead::text},
      {"Ctrl-C, the handler first", true, ERROR_SUCCESS, L"", true, true, ConsoleRead::interrupted},
      {"Ctrl-C, the read first", true, ERROR_OPERATION_ABORTED, L"", true, false, ConsoleRead::interrupted},
      {"Ctrl-C, the read failing", false, ERROR_OPERATION_ABORTED, L"", true, false, ConsoleRead::interrupted},
      {"Ctrl-C noted, text read", true, ERROR_SUCCESS, L"7\r\n", true, true, ConsoleRead::interrupted},
      {"nothing read", true, ERROR_SUCCESS, L"", true, false, ConsoleRead::end_of_input},
      {"a failure", false, ERROR_INVALID_HANDLE, L"", true, false, ConsoleRead::failed},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::judge_console_read(c.succeeded, c.error, c.typed, c.at_line_start, c.interrupt_noted),
              c.meaning)
        << c.name;
  }
}

// Only a carriage return directly before a line feed is dropped; the lone one in L"a\rb\r\n"
// stays.
TEST(WindowsConsoleInput, TextIsUtf8WithLineFeeds) {
  struct Case {
    // Windows wide characters are 16 bits, so U+1F600 arrives as two units that must be joined
    // into one four-byte UTF-8 sequence.
    std::wstring typed;
    std::string text;
  } cases[] = {
      {L"12\r\n", "12\n"},
      {L"1 2\r\n", "1 2\n"},
      {L"no line end", "no line end"},
      {L"a\rb\r\n", "a\rb\n"},
      {L"\r\n\r\n", "\n\n"},
      {L"caf\u00e9 \u03c0\r\n", "caf\xc3\xa9 \xcf\x80\n"},
      {L"\U0001F600\r\n", "\xf0\x9f\x98\x80\n"},
      {L"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::console_text(c.typed), c.text);
  }
}
