// The web platform's line editor and its Ctrl-C, on keys from a fake page
// (fake_page.h): the line each run of keys leaves, this run's history, and
// Ctrl-C and Ctrl-D as the console sees them. How the line is drawn is held
// to a real terminal's screen by the page's test in Chromium (tests/web).
#include "platform/web/line_editor.h"

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "fake_page.h"
#include "kernel/work.h"
#include "platform/web/look_out.h"

namespace {

// An editor whose screen goes to a file, read back by shown().
class Editor {
 public:
  Editor() {
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    out_ = new platform::ScreenSink(buffer_, sizeof buffer_, fd_);
    in_ = new platform::KeyEditor(*out_);
  }
  ~Editor() {
    delete in_;
    delete out_;
    ::close(fd_);
    ::unlink(path_.c_str());
  }
  // The next line read, without its line end, or "<none>" when the fill
  // ended without one ("<interrupted>" when Ctrl-C ended it).
  std::string line() {
    if (!in_->fill()) return in_->take_interrupt() ? "<interrupted>" : "<none>";
    return std::string(in_->next, in_->end - 1);
  }
  std::string shown() {
    out_->flush();
    std::string all;
    char chunk[4096];
    ::lseek(fd_, 0, SEEK_SET);
    for (ssize_t n; (n = ::read(fd_, chunk, sizeof chunk)) > 0;) all.append(chunk, static_cast<std::size_t>(n));
    return all;
  }

 private:
  // WASI has neither process identifiers nor mkstemp: the test's name and
  // the time make the name.
  std::string path_ = std::string("/tmp/scicalc-web-") +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" + std::to_string(now());
  static long long now() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
  }
  int fd_ = -1;
  char buffer_[4096];
  platform::ScreenSink* out_ = nullptr;
  platform::KeyEditor* in_ = nullptr;
};

}  // namespace

TEST(WebLineEditor, EditingKeysMakeTheLine) {
  struct Case {
    const char* keys;
    const char* line;
  } cases[] = {
      {"abc\x1b[D\x1b[DX\r", "aXbc"},             // Left
      {"abc\x1b[D\x1b[D\x1b[CX\r", "abXc"},       // Right
      {"abc\x1b[H\x1b[3~\r", "bc"},               // Home, Delete
      {"abc\x1bOH_\x1b[4~!\r", "_abc!"},          // Home and End, as other terminals send them
      {"abc\x01Z\x05Y\r", "ZabcY"},               // Ctrl-A, Ctrl-E
      {"ab\x7f\x7f\x7f" "c\x08\r", ""},           // Backspace, Ctrl-H, at the start too
      {"12 34\x1b[1;5D\x0b\r", "12 "},            // Ctrl-Left, Ctrl-K
      {"12 34\x1b" "b\x1b" "b\x1b" "f\x15\r", " 34"},  // Alt-B, Alt-F (to the word's end), Ctrl-U
      {"12 34 \x17\r", "12 "},                    // Ctrl-W
      {"12 34\x01\x1b" "d\r", " 34"},             // Alt-D
      {"9\x1b[5~\x1b[15~\x1b[1;2C\r", "9"},       // PageUp, F5, Shift-Right type nothing
      {"1\xc3\xa9" "2\t\r", "12"},                // nor characters beyond ASCII, nor Tab
      {"5\x1b[D\x04\r", ""},                      // Ctrl-D on a line that is not empty deletes
      {"7\n", "7"},                               // a line feed ends the line as Enter does
  };
  Editor editor;
  for (const Case& c : cases) {
    fake_page::type(c.keys);
    EXPECT_EQ(editor.line(), c.line) << c.keys;
  }
  // A change of the window's size clears the screen and keeps the line.
  fake_page::type("12");
  fake_page::resize(40, 10);
  fake_page::type("3\r");
  EXPECT_EQ(editor.line(), "123");
  EXPECT_NE(editor.shown().find("\x1b[H\x1b[2J"), std::string::npos);
  // Resized while the last line was worked on: nothing is drawn again.
  Editor later;
  fake_page::resize(80, 24);
  fake_page::type("5\r");
  EXPECT_EQ(later.line(), "5");
  EXPECT_EQ(later.shown().find("\x1b[2J"), std::string::npos);
  EXPECT_EQ(fake_page::queued(), 0u);
}

TEST(WebLineEditor, UpAndDownGoThroughThisRunsLines) {
  Editor editor;
  fake_page::type("1\r2\r2\r   \r");
  for (const char* line : {"1", "2", "2", "   "}) EXPECT_EQ(editor.line(), line);
  // Blank lines are not kept, nor a line twice in a row.
  fake_page::type("\x1b[A\x1b[A\r");
  EXPECT_EQ(editor.line(), "1");
  // The line being typed comes back below the last; Up stops at the first.
  fake_page::type("x\x1b[A\x1b[B\r");
  EXPECT_EQ(editor.line(), "x");
  // 1 2 1 x: Up stops at the first.
  fake_page::type("\x1b[A\x1b[A\x1b[A\x1b[A\x1b[A" "0\r");
  EXPECT_EQ(editor.line(), "10");
  fake_page::type("\x1b[B\x1b[A\x1b[D\x7f\r");
  EXPECT_EQ(editor.line(), "0");
}

TEST(WebLineEditor, CtrlCDropsTheLineAndCtrlDEndsTheInput) {
  Editor editor;
  fake_page::type("Q\x1b[D");
  fake_page::type("12\x03");
  EXPECT_EQ(editor.line(), "<interrupted>");
  EXPECT_NE(editor.shown().find("^C\n"), std::string::npos);
  fake_page::type("3\r");
  EXPECT_EQ(editor.line(), "3") << "the next line is read as usual";
  fake_page::type("\x04");
  EXPECT_EQ(editor.line(), "<none>");
  // Ctrl-C in the middle of a key's sequence still drops the line.
  fake_page::type("\x1b[\x03");
  EXPECT_EQ(editor.line(), "<interrupted>");
  EXPECT_EQ(fake_page::queued(), 0u);
}

// A Ctrl-C pressed while a line is worked on asks the computation to stop
// where it looks out; the keys typed before it go with it, those after it
// wait for the next line. One that no computation took up drops the next line.
TEST(WebLineEditor, CtrlCBetweenLinesIsTakenOnce) {
  Editor editor;
  fake_page::type("77\x03" "5\r");
  platform::look_out();
  EXPECT_EQ(work::stop_asked, 1);
  work::stop_asked = 0;  // as the console's resume does
  EXPECT_EQ(editor.line(), "5");

  fake_page::type("8\x03" "9\r");
  EXPECT_EQ(editor.line(), "<interrupted>") << "the Ctrl-C no computation took";
  EXPECT_EQ(editor.shown().find('8'), std::string::npos) << "a key typed before it is not typed";
  EXPECT_EQ(work::stop_asked, 0);
  EXPECT_EQ(editor.line(), "9");
  platform::look_out();
  EXPECT_EQ(work::stop_asked, 0) << "a Ctrl-C is taken only once";
  EXPECT_EQ(fake_page::queued(), 0u);
}

TEST(WebScreenSink, CountsTheCursorAndWrapsAtTheNextCharacter) {
  fake_page::resize(10, 5, false);
  char buffer[64];
  platform::ScreenSink sink(buffer, sizeof buffer, ::open("/dev/null", O_WRONLY));
  sink.write("0123456789", 10);
  sink.flush();
  EXPECT_EQ(sink.column(), 10) << "a full row: the cursor waits to wrap";
  sink.write("ab\n\ncd", 6);
  sink.flush();
  EXPECT_EQ(sink.column(), 2);
  EXPECT_EQ(sink.window().cursor_row, 3);
  EXPECT_EQ(sink.window().columns, 10);
  sink.write("\n\n\n\n", 4);
  sink.flush();
  EXPECT_EQ(sink.window().cursor_row, 4) << "at most the last row";
  fake_page::resize(80, 24, false);
}
