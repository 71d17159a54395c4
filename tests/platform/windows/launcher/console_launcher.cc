// Starts the program given on the command line with the console this
// launcher runs in as its standard input, output and error, and exits with
// the program's status; with 99 when the console's modes after the program
// are not those before it. The tests start it in a pseudo-console, where a
// program gets the console but no standard handles of it.
#include <windows.h>

#include <string>

namespace {

// Ctrl-C reaches every process of the console: the launcher stays.
BOOL WINAPI stay(DWORD) { return TRUE; }

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) return 98;
  SetConsoleCtrlHandler(stay, TRUE);
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE;
  HANDLE in = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, share, &inherit, OPEN_EXISTING, 0, nullptr);
  HANDLE out = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, share, &inherit, OPEN_EXISTING, 0, nullptr);
  DWORD in_mode = 0;
  DWORD out_mode = 0;
  if (!GetConsoleMode(in, &in_mode) || !GetConsoleMode(out, &out_mode)) return 97;
  STARTUPINFOW start{};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdInput = in;
  start.hStdOutput = out;
  start.hStdError = out;
  std::wstring command = std::wstring(L"\"") + argv[1] + L"\"";
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &process)) return 96;
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  DWORD in_after = 0;
  DWORD out_after = 0;
  GetConsoleMode(in, &in_after);
  GetConsoleMode(out, &out_after);
  if (in_after != in_mode || out_after != out_mode) return 99;
  return static_cast<int>(status);
}
