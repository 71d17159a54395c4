#ifndef SCICALC_PLATFORM_POSIX_LINE_EDITOR_H
#define SCICALC_PLATFORM_POSIX_LINE_EDITOR_H

#include <signal.h>

#include <string>

#include "console/block_sink.h"
#include "console/channel.h"

struct editline;
struct history;

namespace platform {

// Whole lines from the line editor on standard input, each with its line end;
// this run's lines are kept in memory for Up, Down and Ctrl-R. The text
// already written on the line being read becomes the editor's prompt, so it is
// written once and the editor knows where the typing starts. Ctrl-C while a
// line is awaited drops the line and ends the fill as the end of input, with
// the interrupt noted (signals.h).
class EditorSource : public console::Source {
 public:
  explicit EditorSource(console::BlockSink& out);
  ~EditorSource() override;
  EditorSource(const EditorSource&) = delete;
  EditorSource& operator=(const EditorSource&) = delete;

  bool fill() override;

 private:
  // Lines that hold more than blanks go into the history.
  void remember(const std::string& line);
  static EditorSource* of(editline* editor);
  static char* prompt_of(editline* editor);
  // One key from the terminal.
  static int read_key(editline* editor, wchar_t* key);

  console::BlockSink& out_;
  editline* editor_;
  history* history_;
  std::string prompt_;
  std::string line_;
  sigset_t wait_mask_;
};

}  // namespace platform

#endif
