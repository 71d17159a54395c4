#include "platform/windows/console_input.h"

#include "console/progress_note.h"
#include "kernel/work.h"
#include "platform/windows/ctrl_c.h"
#include "platform/windows/handles.h"

namespace platform {

ConsoleRead judge_console_read(bool succeeded, unsigned long error, std::wstring_view typed, bool at_line_start,
                               bool interrupt_noted) {
  // A noted interrupt outranks the read's own result, even when characters were read.
  if (interrupt_noted) return ConsoleRead::interrupted;
  // Ctrl-C ends a line-mode read early with "operation aborted", before or
  // after the handler has run.
  if (!succeeded) return error == ERROR_OPERATION_ABORTED ? ConsoleRead::interrupted : ConsoleRead::failed;
  if (typed.empty()) return error == ERROR_OPERATION_ABORTED ? ConsoleRead::interrupted : ConsoleRead::end_of_input;
  // Anywhere but at the start of a line, Ctrl-Z is handed on as text.
  if (at_line_start && typed.front() == L'\x1a') return ConsoleRead::end_of_input;
  return ConsoleRead::text;
}

std::string console_text(std::wstring_view typed) {
  std::wstring lines;
  lines.reserve(typed.size());
  for (std::size_t i = 0; i < typed.size(); ++i) {
    // "a\r\nb" becomes "a\nb"; a CR without an LF after it is kept.
    if (typed[i] == L'\r' && i + 1 < typed.size() && typed[i + 1] == L'\n') continue;
    lines += typed[i];
  }
  // WideCharToMultiByte treats a length of zero as an error, so empty text never reaches it.
  if (lines.empty()) return std::string();
  const int size = WideCharToMultiByte(CP_UTF8, 0, lines.data(), static_cast<int>(lines.size()), nullptr, 0,
                                       nullptr, nullptr);
  std::string text(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, lines.data(), static_cast<int>(lines.size()), &text[0], size, nullptr, nullptr);
  return text;
}

ConsoleSource::ConsoleSource(HANDLE in, ConsoleSink& out) : in_(in), out_(out) {}

bool ConsoleSource::fill() {
  console::stop_computing();
  next = end = nullptr;
  out_.flush();
  if (work::stop_asked && !work::stop) {
    // Ctrl-C came after the last line and no computation took it up: where
    // it stands among the keys, it drops this line before a key of it is read.
    work::stop_asked = 0;
    note_interrupt();
    out_.write("^C\n", 3);
    at_line_start_ = true;
    return false;
  }
  wchar_t typed[4096];
  DWORD got = 0;
  begin_line_wait();
  SetLastError(ERROR_SUCCESS);
  const bool succeeded = ReadConsoleW(in_, typed, sizeof typed / sizeof typed[0], &got, nullptr) != 0;
  const DWORD error = GetLastError();
  const std::wstring_view text(typed, got);
  end_line_wait(error == ERROR_OPERATION_ABORTED);
  switch (judge_console_read(succeeded, error, text, at_line_start_, interrupt_pending())) {
    case ConsoleRead::interrupted:
      // The line being typed is dropped and shown so; the console's read
      // that asks next takes the interrupt.
      note_interrupt();
      out_.write("^C\n", 3);
      at_line_start_ = true;
      return false;
    case ConsoleRead::end_of_input:
      return false;
    case ConsoleRead::failed:
      fail_on_handle("read", error);
    case ConsoleRead::text:
      break;
  }
  text_ = console_text(text);
  at_line_start_ = !text_.empty() && text_.back() == '\n';
  if (text_.empty()) return false;
  console::start_computing(out_.window().columns);
  next = &text_[0];
  end = next + text_.size();
  return true;
}

}  // namespace platform
