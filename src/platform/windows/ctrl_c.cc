#include "platform/windows/ctrl_c.h"

#include <windows.h>

#include "kernel/work.h"
#include "platform/windows/console_mode.h"

namespace platform {

namespace {

volatile LONG waiting = 0;
volatile LONG noted = 0;
// Signalled by the handler when it notes a Ctrl-C.
HANDLE noted_event = nullptr;

BOOL WINAPI on_console_event(DWORD event) {
  if (event == CTRL_C_EVENT) {
    if (ctrl_c_action(waiting != 0) == CtrlC::abandon_line) {
      InterlockedExchange(&noted, 1);
      if (noted_event != nullptr) SetEvent(noted_event);
    } else {
      work::stop = 1;  // the long loops look at it between blocks of their work
    }
    return TRUE;
  }
  // Everything else (Ctrl-Break, the window closed, logging off) ends the
  // program by the system's own handling, with the console as it was found.
  restore_console_modes();
  return FALSE;
}

}  // namespace

CtrlC ctrl_c_action(bool waiting_for_line) {
  return waiting_for_line ? CtrlC::abandon_line : CtrlC::stop_computation;
}

void install_ctrl_handler() {
  if (noted_event == nullptr) noted_event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  SetConsoleCtrlHandler(on_console_event, TRUE);
}

void remove_ctrl_handler() { SetConsoleCtrlHandler(on_console_event, FALSE); }

void begin_line_wait() {
  InterlockedExchange(&noted, 0);
  if (noted_event != nullptr) ResetEvent(noted_event);
  InterlockedExchange(&waiting, 1);
}

void end_line_wait(bool read_cut_short) {
  if (read_cut_short && noted == 0 && noted_event != nullptr) WaitForSingleObject(noted_event, 500);
  InterlockedExchange(&waiting, 0);
}

bool interrupt_pending() { return noted != 0; }

void note_interrupt() { InterlockedExchange(&noted, 1); }

bool take_interrupt() { return InterlockedExchange(&noted, 0) != 0; }

}  // namespace platform
