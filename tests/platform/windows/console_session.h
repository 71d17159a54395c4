#ifndef SCICALC_TESTS_PLATFORM_WINDOWS_CONSOLE_SESSION_H
#define SCICALC_TESTS_PLATFORM_WINDOWS_CONSOLE_SESSION_H

#define NTDDI_VERSION 0x0A000006
#define _WIN32_WINNT 0x0A00
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

// The program in a pseudo-console (Wine's, under CI) that a test types into
// and whose screen output it reads, started there by the console launcher,
// which gives the program the console as its standard handles.
class ConsoleSession {
 public:
  // A console of `columns` x `rows`.
  ConsoleSession(short columns, short rows);
  ~ConsoleSession();
  ConsoleSession(const ConsoleSession&) = delete;
  ConsoleSession& operator=(const ConsoleSession&) = delete;

  bool started() const { return started_; }

  // Types `keys`, then reads the screen until `wanted` has appeared after
  // what was seen before, for at most 20 s.
  bool type(const std::string& keys, const std::string& wanted);

  // The program's exit status (the launcher's: 99 when the console's modes
  // were not put back), once the screen has settled.
  DWORD finish();

  // The screen output so far, without the console's cursor hiding and its
  // carriage returns.
  const std::string& seen() const { return seen_; }

 private:
  void read_screen(DWORD wait);

  HANDLE keys_ = nullptr;
  HANDLE screen_ = nullptr;
  HPCON console_ = nullptr;
  std::vector<char> attributes_;
  PROCESS_INFORMATION process_{};
  bool started_ = false;
  std::string raw_;
  std::string seen_;
};

// True when `parts` occur in `text` in this order, one after the other.
::testing::AssertionResult in_order(const std::string& text, const std::vector<std::string>& parts);

#endif
