#ifndef SCICALC_TESTS_PLATFORM_WINDOWS_PROCESS_H
#define SCICALC_TESTS_PLATFORM_WINDOWS_PROCESS_H

#include <windows.h>

#include <string>

// The built program started as a Windows process, with standard handles of
// the test's choosing. SCICALC_BINARY is its path on the build machine.

// A path of the build machine as Windows names it: one that begins with "/"
// is reached through Wine's drive Z:.
std::wstring windows_path(const std::string& path);

// The program's path, so named.
std::wstring program_path();

// How the program ended: its exit status and what it wrote on standard error.
struct Ending {
  DWORD status = 0;
  std::string err;
};

// An inheritable handle of a new temporary file holding `text`, open for
// reading (or, with `access`, as asked); the file goes when it is closed.
HANDLE temporary_file(const std::string& text, DWORD access = GENERIC_READ);

// Everything in the file behind `handle`, from its start.
std::string file_contents(HANDLE handle);

// Runs the program with these standard input and output handles (which must
// be inheritable) until it ends; standard error goes to a file.
Ending run_program(HANDLE in, HANDLE out);

// Runs the program on `input` (a file) with standard output to a file.
struct Outcome {
  std::string out;
  Ending ending;
};
Outcome run_on(const std::string& input);

#endif
