#ifndef SCICALC_PLATFORM_POSIX_LINE_EDITOR_H
#define SCICALC_PLATFORM_POSIX_LINE_EDITOR_H

#include <signal.h>

#include <string>
#include <vector>

#include "console/channel.h"
#include "platform/posix/terminal_sink.h"

struct editline;
struct history;

namespace platform {

// Whole lines from the line editor on standard input, each with its line end;
// this run's lines are kept in memory for Up, Down and Ctrl-R. The text
// already written on the line being read becomes the editor's prompt, so it is
// written once and the editor knows where the typing starts. Ctrl-C while a
// line is awaited drops the line and ends the fill as the end of input, with
// the interrupt noted (signals.h). Escape sequences the editor does not bind
// are swallowed whole (key_sequences.h); Ctrl-L, a change of the window's
// size and taking up the program again after Ctrl-Z clear the screen and draw
// the question and the line again; Ctrl-R
// searches the lines typed before, Ctrl-G or Esc leaving the search with the
// line as it was. While the line read is worked on, the terminal does not
// echo what is typed: it waits, unechoed, for the next line.
class EditorSource : public console::Source {
 public:
  explicit EditorSource(TerminalSink& out);
  ~EditorSource() override;
  EditorSource(const EditorSource&) = delete;
  EditorSource& operator=(const EditorSource&) = delete;

  bool fill() override;

 private:
  // Lines that hold more than blanks go into the history.
  void remember(const std::string& line);
  static EditorSource* of(editline* editor);
  static char* prompt_of(editline* editor);
  // One key for the editor, from the terminal or from keys queued.
  static int read_key(editline* editor, wchar_t* key);
  // One byte from the terminal: 1, or 0 at the end of the input, -1 when
  // Ctrl-C arrived, 2 when `wait_ms` passed first; with no limit (-1), 3
  // when the window changed size or the program was continued after Ctrl-Z.
  int read_byte(unsigned char& byte, int wait_ms);
  // Takes a Ctrl-C that is pending before the keys that wait: true when
  // one was.
  static bool take_pending_interrupt();
  // Ctrl-L and resizing: the question and the line drawn again.
  static unsigned char redraw(editline* editor, int key);
  // A search changed the line: the editor draws it.
  static unsigned char refresh(editline* editor, int key);
  // Ctrl-R: the search starts.
  static unsigned char start_search(editline* editor, int key);
  // A key typed in the search; false when it ends the search and goes to
  // the editor as typed.
  bool search_key(const std::string& key);
  // The next line back from `from` (exclusive) that holds the search text.
  void find_match(int from);
  void show_search();
  void end_search(bool restore);
  void set_line(const std::string& text, std::size_t cursor);

  TerminalSink& out_;
  editline* editor_;
  history* history_;
  std::string prompt_;
  std::string open_line_;
  std::string line_;
  std::string queued_;  // keys for the editor before the terminal's
  std::vector<std::string> lines_;
  bool searching_ = false;
  std::string query_;
  int match_ = -1;
  bool matched_ = true;
  std::string saved_line_;
  std::size_t saved_cursor_ = 0;
  sigset_t wait_mask_;
  // The keys the terminal turns into signals, read as keys while the editor
  // waits for one (none: -1).
  struct SignalKeys {
    int interrupt = -1;
    int quit = -1;
    int suspend = -1;
  };
  void take_signal_keys();
  SignalKeys keys_;
  bool signal_keys_set_ = false;
};

}  // namespace platform

#endif
