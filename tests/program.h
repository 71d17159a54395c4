#ifndef SCICALC_TESTS_PROGRAM_H
#define SCICALC_TESTS_PROGRAM_H

// The built program started as a process by the tests that need a real one.
// SCICALC_BINARY is its path; SCICALC_RUNNER is empty, or the emulator that a
// cross build runs it under.
#include <unistd.h>

// WASI starts no other process: there the program's own functions are tested.
#if !defined(__wasi__)
// Replaces this process with the built program, through the emulator where
// there is one; returns only when that fails.
inline void exec_program() {
  if (SCICALC_RUNNER[0] != '\0') {
    execl("/bin/sh", "sh", "-c", "exec " SCICALC_RUNNER " '" SCICALC_BINARY "'", static_cast<char*>(nullptr));
  } else {
    execl(SCICALC_BINARY, SCICALC_BINARY, static_cast<char*>(nullptr));
  }
}
#endif

#endif
