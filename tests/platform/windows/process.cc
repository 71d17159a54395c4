/*
 * Starts the built program as a child process on chosen standard handles and collects its exit
 * status and output. run_on stores the input in a temporary file, passes it with an empty output
 * file to run_program, and reads the output back after the child has ended.
 */
#include "process.h"

#include <string>

std::wstring windows_path(const std::string& path) {
  std::string named = path;
  if (!named.empty() && named[0] == '/') {
    for (char& c : named) {
      if (c == '/') c = '\\';
    }
    // "/build/app" becomes "Z:\build\app"; a path without a leading slash keeps its form.
    named = "Z:" + named;
  }
  return std::wstring(named.begin(), named.end());
}

std::wstring program_path() { return windows_path(SCICALC_BINARY); }

HANDLE temporary_file(const std::string& text, DWORD access) {
  wchar_t directory[MAX_PATH];
  wchar_t name[MAX_PATH];
  GetTempPathW(MAX_PATH, directory);
  GetTempFileNameW(directory, L"sci", 0, name);
  HANDLE writer = CreateFileW(name, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY, nullptr);
  DWORD written = 0;
  if (!text.empty()) WriteFile(writer, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(writer);
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  // Opened anew so that the handle starts at offset 0, has just the access asked for and can be
  // inherited. Delete-on-close removes the file once its last handle is closed.
  return CreateFileW(name, access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit, OPEN_EXISTING,
                     FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
}

std::string file_contents(HANDLE handle) {
  std::string text;
  OVERLAPPED from{};
  char buffer[1 << 16];
  for (;;) {
    DWORD got = 0;
    // The child's inherited handle shares its file position with ours, so after its writes a plain
    // read would start at the end. The explicit offset reads from 0 onwards.
    from.Offset = static_cast<DWORD>(text.size());
    if (!ReadFile(handle, buffer, sizeof buffer, &got, &from) || got == 0) return text;
    text.append(buffer, got);
  }
}

Ending run_program(HANDLE in, HANDLE out) {
  HANDLE err = temporary_file("", GENERIC_READ | GENERIC_WRITE);
  STARTUPINFOW start{};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdInput = in;
  start.hStdOutput = out;
  start.hStdError = err;
  std::wstring command = L"\"" + program_path() + L"\"";
  PROCESS_INFORMATION process{};
  Ending ending;
  if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &process)) {
    // All bits set marks a program that could not be started.
    ending.status = ~DWORD{0};
    ending.err = "CreateProcess failed: " + std::to_string(GetLastError());
    CloseHandle(err);
    return ending;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  GetExitCodeProcess(process.hProcess, &ending.status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  ending.err = file_contents(err);
  CloseHandle(err);
  return ending;
}

Outcome run_on(const std::string& input) {
  HANDLE in = temporary_file(input);
  HANDLE out = temporary_file("", GENERIC_READ | GENERIC_WRITE);
  Outcome run;
  run.ending = run_program(in, out);
  run.out = file_contents(out);
  CloseHandle(in);
  CloseHandle(out);
  return run;
}
