#include "platform/posix/signals.h"

#include <termios.h>
#include <unistd.h>

#include "console/progress_note.h"
#include "kernel/work.h"

namespace platform {

volatile sig_atomic_t waiting_for_line = 0;
volatile sig_atomic_t interrupt_noted = 0;
volatile sig_atomic_t resized = 0;
volatile sig_atomic_t continued = 0;

namespace {

// The terminal's settings when the program started, put back at every way out.
termios saved_settings;
bool settings_saved = false;

constexpr int kEndingSignals[] = {SIGINT, SIGHUP, SIGTERM, SIGQUIT};

// Ctrl-C while a line is awaited is noted; any other time it asks the
// computation under way to stop (or, where none takes it up, the next line
// read to be dropped). Any other ending signal ends the program as
// the signal would, the terminal put back.
void on_signal(int signal_number) {
  if (signal_number == SIGINT) {
    if (waiting_for_line) {
      interrupt_noted = 1;
    } else {
      work::stop_asked = 1;
    }
    return;
  }
  if (signal_number == SIGALRM) {
    console::on_progress_tick();
    return;
  }
  if (signal_number == SIGWINCH) {
    resized = 1;
    return;
  }
  if (signal_number == SIGTSTP) {
    // Ctrl-Z: stop with the terminal as it was found, and on continuing take
    // up the editor's settings again and redraw its line.
    termios editing;
    const bool editing_saved = tcgetattr(STDIN_FILENO, &editing) == 0;
    restore_terminal_settings();
    struct sigaction stop {};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    struct sigaction own {};
    sigaction(SIGTSTP, &stop, &own);
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, SIGTSTP);
    raise(SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &unblock, nullptr);  // stops here until continued
    sigaction(SIGTSTP, &own, nullptr);
    if (editing_saved) tcsetattr(STDIN_FILENO, TCSANOW, &editing);
    continued = 1;
    return;
  }
  restore_terminal_settings();
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal_number, &fallback, nullptr);
  raise(signal_number);  // delivered as the handler returns
}

}  // namespace

void save_terminal_settings() { settings_saved = tcgetattr(STDIN_FILENO, &saved_settings) == 0; }

void restore_terminal_settings() {
  if (settings_saved) tcsetattr(STDIN_FILENO, TCSANOW, &saved_settings);
}

void install_signal_handlers() {
  struct sigaction action {};
  action.sa_handler = on_signal;
  sigemptyset(&action.sa_mask);
  for (int s : kEndingSignals) {
    struct sigaction previous {};
    sigaction(s, nullptr, &previous);
    if (previous.sa_handler == SIG_IGN) continue;  // left ignored, as the parent asked
    sigaction(s, &action, nullptr);
  }
  sigaction(SIGWINCH, &action, nullptr);
  // The progress note's timer: system calls it interrupts carry on.
  struct sigaction tick = action;
  tick.sa_flags = SA_RESTART;
  sigaction(SIGALRM, &tick, nullptr);
  struct sigaction previous {};
  sigaction(SIGTSTP, nullptr, &previous);
  if (previous.sa_handler != SIG_IGN) sigaction(SIGTSTP, &action, nullptr);
}

void reset_signal_handlers() {
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  for (int s : kEndingSignals) {
    struct sigaction current {};
    sigaction(s, nullptr, &current);
    if (current.sa_handler == on_signal) sigaction(s, &fallback, nullptr);
  }
  sigaction(SIGWINCH, &fallback, nullptr);
  sigaction(SIGALRM, &fallback, nullptr);
  struct sigaction current {};
  sigaction(SIGTSTP, nullptr, &current);
  if (current.sa_handler == on_signal) sigaction(SIGTSTP, &fallback, nullptr);
}

bool taken_over(int signal_number) {
  struct sigaction current {};
  return sigaction(signal_number, nullptr, &current) == 0 && current.sa_handler == on_signal;
}

bool take_interrupt() {
  if (!interrupt_noted) return false;
  interrupt_noted = 0;
  return true;
}

}  // namespace platform
