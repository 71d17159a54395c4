/*
 * Runs the launcher and the program inside a pseudo-console joined to the test by two pipes, one
 * for keys and one for screen output. The constructor sets up pipes, console and process in that
 * order, and started() tells whether the process came up. Nothing reads in the background: output
 * stays in its pipe until type() or finish() fetches it through read_screen(), which gathers raw_
 * and derives seen_ from it.
 */
#include "console_session.h"

#include <chrono>

#include "process.h"

ConsoleSession::ConsoleSession(short columns, short rows) {
  HANDLE console_in = nullptr;
  HANDLE console_out = nullptr;
  CreatePipe(&console_in, &keys_, nullptr, 0);
  CreatePipe(&screen_, &console_out, nullptr, 0);
  if (CreatePseudoConsole(COORD{columns, rows}, console_in, console_out, 0, &console_) != S_OK) return;
  CloseHandle(console_in);
  CloseHandle(console_out);
  SIZE_T size = 0;
  // This call only reports the size the list needs; the second one fills the buffer.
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

ConsoleSession::~ConsoleSession() {
  if (started_) {
    TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  if (console_ != nullptr) ClosePseudoConsole(console_);
  CloseHandle(keys_);
  CloseHandle(screen_);
}

bool ConsoleSession::type(const std::string& keys, const std::string& wanted) {
  DWORD written = 0;
  if (!keys.empty()) WriteFile(keys_, keys.data(), static_cast<DWORD>(keys.size()), &written, nullptr);
  // Only text already in seen_ is skipped, so output still unread in the pipe can satisfy the
  // wait.
  const std::size_t from = seen_.size();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (seen_.find(wanted, from) == std::string::npos) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    read_screen(20);
  }
  return true;
}

DWORD ConsoleSession::finish() {
  if (WaitForSingleObject(process_.hProcess, 20000) != WAIT_OBJECT_0) return ~DWORD{0};
  for (int i = 0; i < 10; ++i) read_screen(50);
  DWORD status = 0;
  GetExitCodeProcess(process_.hProcess, &status);
  return status;
}

void ConsoleSession::read_screen(DWORD wait) {
  DWORD ready = 0;
  // ReadFile would block on an empty pipe and hold up the caller's deadline, so it is called only
  // when bytes are ready.
  if (!PeekNamedPipe(screen_, nullptr, 0, nullptr, &ready, nullptr) || ready == 0) {
    Sleep(wait);
    return;
  }
  char buffer[4096];
  DWORD got = 0;
  if (!ReadFile(screen_, buffer, sizeof buffer, &got, nullptr)) return;
  raw_.append(buffer, got);
  // Filtered afresh from all of raw_, so that a sequence split between two reads, "\x1b[?2" and
  // then "5l", still goes whole.
  seen_.clear();
  for (std::size_t i = 0; i < raw_.size(); ++i) {
    if (raw_.compare(i, 6, "\x1b[?25l") == 0 || raw_.compare(i, 6, "\x1b[?25h") == 0) {
      i += 5;
    } else if (raw_[i] != '\r') {
      seen_ += raw_[i];
    }
  }
}

::testing::AssertionResult in_order(const std::string& text, const std::vector<std::string>& parts) {
  std::size_t at = 0;
  for (const std::string& part : parts) {
    std::size_t found = text.find(part, at);
    if (found == std::string::npos) {
      return ::testing::AssertionFailure() << "missing, in order: " << ::testing::PrintToString(part)
                                           << "\nin: " << ::testing::PrintToString(text);
    }
    // The next search starts past this match, so parts cannot overlap: "ab" then "b" is not found
    // in "ab".
    at = found + part.size();
  }
  return ::testing::AssertionSuccess();
}
