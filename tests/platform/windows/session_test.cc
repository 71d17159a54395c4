// The program at a console: a pseudo-console (Wine's, under CI) that the test
// types into and whose screen output it reads. Both standard handles are the
// console, so the screen is cleared, lines are read with the console's own
// editing and echo, and Ctrl-Z then Enter ends the input.
#define NTDDI_VERSION 0x0A000006
#define _WIN32_WINNT 0x0A00
#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "process.h"
#include "transcript.h"

namespace {

const std::string kConsoleClear = "\x1b[H\x1b[2J\x1b[3J";

// The program in a pseudo-console of 80 x 50, started by the launcher.
class ConsoleSession {
 public:
  ConsoleSession() {
    HANDLE console_in = nullptr;
    HANDLE console_out = nullptr;
    CreatePipe(&console_in, &keys_, nullptr, 0);
    CreatePipe(&screen_, &console_out, nullptr, 0);
    if (CreatePseudoConsole(COORD{80, 50}, console_in, console_out, 0, &console_) != S_OK) return;
    CloseHandle(console_in);
    CloseHandle(console_out);
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    attributes_.resize(size);
    auto* list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(attributes_.data());
    InitializeProcThreadAttributeList(list, 1, 0, &size);
    UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_PSEUDOCONSOLE, console_, sizeof console_, nullptr,
                              nullptr);
    STARTUPINFOEXW start{};
    start.StartupInfo.cb = sizeof start;
    start.lpAttributeList = list;
    std::wstring command = L"\"" + windows_path(SCICALC_CONSOLE_LAUNCHER) + L"\" \"" + program_path() + L"\"";
    started_ = CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, EXTENDED_STARTUPINFO_PRESENT, nullptr,
                              nullptr, &start.StartupInfo, &process_) != 0;
  }

  ~ConsoleSession() {
    if (started_) {
      TerminateProcess(process_.hProcess, 1);
      CloseHandle(process_.hThread);
      CloseHandle(process_.hProcess);
    }
    if (console_ != nullptr) ClosePseudoConsole(console_);
    CloseHandle(keys_);
    CloseHandle(screen_);
  }

  bool started() const { return started_; }

  // Types `keys`, then reads the screen until `wanted` has appeared after
  // what was seen before, for at most 20 s.
  bool type(const std::string& keys, const std::string& wanted) {
    DWORD written = 0;
    WriteFile(keys_, keys.data(), static_cast<DWORD>(keys.size()), &written, nullptr);
    const std::size_t from = seen_.size();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (seen_.find(wanted, from) == std::string::npos) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      read_screen(20);
    }
    return true;
  }

  // The program's exit status (the launcher's: 99 when the console's modes
  // were not put back), once the screen has settled.
  DWORD finish() {
    if (WaitForSingleObject(process_.hProcess, 20000) != WAIT_OBJECT_0) return ~DWORD{0};
    for (int i = 0; i < 10; ++i) read_screen(50);
    DWORD status = 0;
    GetExitCodeProcess(process_.hProcess, &status);
    return status;
  }

  // The screen output so far, without the console's cursor hiding and its
  // carriage returns.
  const std::string& seen() const { return seen_; }

 private:
  void read_screen(DWORD wait) {
    DWORD ready = 0;
    if (!PeekNamedPipe(screen_, nullptr, 0, nullptr, &ready, nullptr) || ready == 0) {
      Sleep(wait);
      return;
    }
    char buffer[4096];
    DWORD got = 0;
    if (!ReadFile(screen_, buffer, sizeof buffer, &got, nullptr)) return;
    raw_.append(buffer, got);
    seen_.clear();
    for (std::size_t i = 0; i < raw_.size(); ++i) {
      if (raw_.compare(i, 6, "\x1b[?25l") == 0 || raw_.compare(i, 6, "\x1b[?25h") == 0) {
        i += 5;
      } else if (raw_[i] != '\r') {
        seen_ += raw_[i];
      }
    }
  }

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
::testing::AssertionResult in_order(const std::string& text, const std::vector<std::string>& parts) {
  std::size_t at = 0;
  for (const std::string& part : parts) {
    std::size_t found = text.find(part, at);
    if (found == std::string::npos) {
      return ::testing::AssertionFailure() << "missing, in order: " << ::testing::PrintToString(part)
                                           << "\nin: " << ::testing::PrintToString(text);
    }
    at = found + part.size();
  }
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST(WindowsConsoleSession, ClearsReadsTypedLinesAndPutsTheModesBack) {
  ConsoleSession session;
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(session.type("", kMenu)) << session.seen();
  ASSERT_TRUE(session.type("5\r", "Enter no.")) << session.seen();
  ASSERT_TRUE(session.type("4\r", "Factorial:24\n" + kMenu)) << session.seen();
  ASSERT_TRUE(session.type("-1\r", kFarewell)) << session.seen();
  EXPECT_EQ(session.finish(), 0u);
  // The typed lines are the console's echo; the sequence clears as "cls" does.
  EXPECT_TRUE(in_order(session.seen(), {kConsoleClear + kBanner + kMenu, "5\n", kConsoleClear + "Enter no.", "4\n",
                                        "Factorial:24\n" + kMenu, "-1\n", kConsoleClear + kFarewell}));
}

TEST(WindowsConsoleSession, ControlZThenEnterAtTheStartOfALineEndsTheInput) {
  ConsoleSession session;
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(session.type("", kMenu)) << session.seen();
  ASSERT_TRUE(session.type("5\r", "Enter no.")) << session.seen();
  ASSERT_TRUE(session.type("\x1a\r", kFarewell)) << session.seen();
  EXPECT_EQ(session.finish(), 0u);
  // The end of input clears nothing: the farewell comes beneath the dialogue.
  EXPECT_TRUE(in_order(session.seen(), {kConsoleClear + "Enter no.", "^Z\n" + kFarewell}));
}
