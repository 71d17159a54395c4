// The note that a computation is under way: its share, its width, its erasing
// and its coming back while output streams.
#include "console/progress_note.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "kernel/work.h"

namespace {

std::string written;
void put(const char* data, int size) { written.append(data, static_cast<std::size_t>(size)); }
void start_timer(int, int) {}
void stop_timer() {}

// The note enabled on a device that keeps what it is given, a computation of
// `total` steps started in a window `columns` wide, `done` of them done.
class ProgressNote : public ::testing::Test {
 protected:
  void SetUp() override { console::enable_progress_note({put, start_timer, stop_timer}); }
  void TearDown() override {
    console::disable_progress_note();
    work::begin(0);
    written.clear();
  }
  static void compute(std::int64_t total, std::int64_t done, int columns) {
    console::start_computing(columns);
    work::begin(total);
    work::done.store(done);
    written.clear();
  }
};

}  // namespace

TEST_F(ProgressNote, ShowsTheShareDoneInWholePercentsCutToTheWindow) {
  struct Case {
    std::int64_t total;
    std::int64_t done;
    int columns;
    std::string note;
  } cases[] = {
      {200, 50, 80, "\rComputing... 25% (Ctrl-C stops it)"},
      {3, 2, 80, "\rComputing... 66% (Ctrl-C stops it)"},  // rounded down
      {1000, 7, 80, "\rComputing... 0% (Ctrl-C stops it)"},
      {2147483646, 2147483645, 80, "\rComputing... 99% (Ctrl-C stops it)"},
      {7, 7, 80, "\rComputing... 100% (Ctrl-C stops it)"},
      {0, 0, 80, "\rComputing... (Ctrl-C stops it)"},    // the total not known
      {10, 11, 80, "\rComputing... (Ctrl-C stops it)"},  // nor a share past it
      {200, 50, 20, "\rComputing... 25% (C"},             // one column short of the window
  };
  for (const Case& c : cases) {
    compute(c.total, c.done, c.columns);
    console::on_progress_tick();
    EXPECT_EQ(written, c.note) << c.done << " of " << c.total << " in " << c.columns << " columns";
    console::stop_computing();
  }
}

TEST_F(ProgressNote, ErasedBeforeOutputAndWrittenAgainBeneathLinesThatStream) {
  compute(4, 1, 80);
  console::on_progress_tick();
  const std::string note = "\rComputing... 25% (Ctrl-C stops it)";
  const std::string erased = "\r" + std::string(note.size() - 1, ' ') + "\r";
  written.clear();
  console::before_output();
  EXPECT_EQ(written, erased);
  // Output that ends in the middle of a line leaves no room for the note.
  written.clear();
  console::after_output(false);
  console::on_progress_tick();
  EXPECT_EQ(written, "");
  // At the start of a line the note is back at once, with the share now.
  work::done.store(2);
  console::after_output(true);
  EXPECT_EQ(written, "\rComputing... 50% (Ctrl-C stops it)");
  console::stop_computing();
  // A tick while output is written, before any note was shown, is made up for
  // where that output ends a line.
  compute(4, 3, 80);
  console::before_output();
  console::on_progress_tick();
  EXPECT_EQ(written, "");
  console::after_output(true);
  EXPECT_EQ(written, "\rComputing... 75% (Ctrl-C stops it)");
  // Asked to stop, no note more; the one shown is erased when computing ends.
  work::stop_asked = 1;
  written.clear();
  console::on_progress_tick();
  EXPECT_EQ(written, "");
  work::stop_asked = 0;
  console::stop_computing();
  EXPECT_EQ(written, erased);
}
