#ifndef SCICALC_PLATFORM_WINDOWS_CONSOLE_INPUT_H
#define SCICALC_PLATFORM_WINDOWS_CONSOLE_INPUT_H

#include <windows.h>

#include <string>
#include <string_view>

#include "console/channel.h"
#include "platform/windows/console_sink.h"

namespace platform {

// What one line-mode read of the console gave.
enum class ConsoleRead {
  text,          // characters to hand on
  end_of_input,  // Ctrl-Z at the start of a line (then Enter), as Windows programs take it
  interrupted,   // Ctrl-C while the line was typed
  failed,        // the console could not be read
};

// Judges a read: whether ReadConsoleW succeeded, its error when it did not (or
// when it read nothing), the characters it gave, whether they start a line,
// and whether the Ctrl-C handler has noted an interrupt.
ConsoleRead judge_console_read(bool succeeded, unsigned long error, std::wstring_view typed, bool at_line_start,
                               bool interrupt_noted);

// The characters typed as UTF-8, each CR LF (the console's line end) as LF.
std::string console_text(std::wstring_view typed);

// Lines typed at the console, read with the console's own editing and
// history (line mode), as UTF-8 with LF line ends. Just before each wait it
// flushes the output, so the prompt is visible, and ends the progress note;
// after a line it starts the note's clock for the computation the line asks
// for. A line abandoned by Ctrl-C is ended there with "^C".
class ConsoleSource : public console::Source {
 public:
  ConsoleSource(HANDLE in, ConsoleSink& out);
  ConsoleSource(const ConsoleSource&) = delete;
  ConsoleSource& operator=(const ConsoleSource&) = delete;

  bool fill() override;

 private:
  HANDLE in_;
  ConsoleSink& out_;
  std::string text_;
  bool at_line_start_ = true;
};

}  // namespace platform

#endif
