#include "platform/windows/ctrl_c.h"

#include "kernel/work.h"
#include "platform/windows/console_mode.h"

namespace platform {

namespace {

volatile LONG waiting = 0;
volatile LONG noted = 0;
// Signalled by the handler when it notes a Ctrl-C.
HANDLE noted_event = nullptr;
// Signalled when the read of a line has returned.
HANDLE returned_event = nullptr;
HANDLE console_input = nullptr;

// An Enter key, pressed and let go, at the end of the console's input.
void press_enter() {
  INPUT_RECORD keys[2] = {};
  for (int i = 0; i < 2; ++i) {
    keys[i].EventType = KEY_EVENT;
    keys[i].Event.KeyEvent.bKeyDown = i == 0;
    keys[i].Event.KeyEvent.wRepeatCount = 1;
    keys[i].Event.KeyEvent.wVirtualKeyCode = VK_RETURN;
    keys[i].Event.KeyEvent.wVirtualScanCode = 0x1c;
    keys[i].Event.KeyEvent.uChar.UnicodeChar = L'\r';
  }
  DWORD written = 0;
  WriteConsoleInputW(console_input, keys, 2, &written);
}

BOOL WINAPI on_console_event(DWORD event) {
  if (event == CTRL_C_EVENT) {
    if (ctrl_c_action(true, waiting != 0) == CtrlC::abandon_line) {
      InterlockedExchange(&noted, 1);
      if (noted_event != nullptr) SetEvent(noted_event);
      const bool returned = WaitForSingleObject(returned_event, kReadEndsWithinMs) == WAIT_OBJECT_0;
      if (must_end_wait(returned, waiting != 0)) press_enter();
    } else {
      // The long loops look at it between blocks of their work; where none
      // takes it up, the next line read is dropped.
      work::stop_asked = 1;
    }
    return TRUE;
  }
  // Everything else ends the program, with the console as it was found:
  // Ctrl-Break at once with the status Windows gives it, the window closed,
  // logging off and shutting down by the system's own handling.
  restore_console_modes();
  if (event == CTRL_BREAK_EVENT) TerminateProcess(GetCurrentProcess(), static_cast<UINT>(STATUS_CONTROL_C_EXIT));
  return FALSE;
}

BOOL WINAPI on_event_off_console(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  if (noted_event != nullptr) SetEvent(noted_event);
  TerminateProcess(GetCurrentProcess(), static_cast<UINT>(STATUS_CONTROL_C_EXIT));
  return TRUE;
}

void make_events() {
  if (noted_event == nullptr) noted_event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (returned_event == nullptr) returned_event = CreateEventW(nullptr, TRUE, TRUE, nullptr);
}

}  // namespace

CtrlC ctrl_c_action(bool at_console, bool waiting_for_line) {
  if (!at_console) return CtrlC::end_program;
  return waiting_for_line ? CtrlC::abandon_line : CtrlC::stop_computation;
}

bool must_end_wait(bool read_returned, bool still_waiting) { return !read_returned && still_waiting; }

void install_ctrl_handler(HANDLE console_in) {
  make_events();
  console_input = console_in;
  SetConsoleCtrlHandler(on_console_event, TRUE);
}

void remove_ctrl_handler() { SetConsoleCtrlHandler(on_console_event, FALSE); }

void install_ending_ctrl_handler() {
  make_events();
  // A parent may have started the program with Ctrl-C ignored; it stays so.
  SetConsoleCtrlHandler(on_event_off_console, TRUE);
}

void await_ending_ctrl_c() {
  if (noted_event == nullptr) return;
  if (WaitForSingleObject(noted_event, kHandlerRunsWithinMs) == WAIT_OBJECT_0) Sleep(INFINITE);
}

void begin_line_wait() {
  InterlockedExchange(&noted, 0);
  if (noted_event != nullptr) ResetEvent(noted_event);
  if (returned_event != nullptr) ResetEvent(returned_event);
  InterlockedExchange(&waiting, 1);
}

void end_line_wait(bool read_cut_short) {
  if (returned_event != nullptr) SetEvent(returned_event);
  if (read_cut_short && noted == 0 && noted_event != nullptr) WaitForSingleObject(noted_event, kHandlerRunsWithinMs);
  InterlockedExchange(&waiting, 0);
}

bool interrupt_pending() { return noted != 0; }

void note_interrupt() { InterlockedExchange(&noted, 1); }

bool take_interrupt() { return InterlockedExchange(&noted, 0) != 0; }

}  // namespace platform
