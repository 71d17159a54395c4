// What the end of the input does, wherever it is met; clearing by a call; a
// stop asked for during an operation; the window asked for.
#include <csignal>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "console/channel.h"
#include "console/console.h"
#include "transcript.h"

TEST(EndOfInput, AfterARefusedNumberTheMenuComesOnceMore) {
  const std::string log_prompt = "Enter no. whose logarithmic value to be calculated\n";
  struct Case {
    const char* input;
    std::string output;
  } cases[] = {
      // At the menu: "Wrong choice", the menu, and only its read finds the end.
      {"xyz", kBanner + kMenu + "Wrong choice\n" + kMenu + kFarewell},
      {"xyz\n", kBanner + kMenu + "Wrong choice\n" + kMenu + kFarewell},
      // In a dialogue: "Wrong input" ends it, then the menu as after any operation.
      {"3\nabc", kBanner + kMenu + log_prompt + "Wrong input\n" + kMenu + kFarewell},
      {"3\nabc\n", kBanner + kMenu + log_prompt + "Wrong input\n" + kMenu + kFarewell},
      {"3 abc 4", kBanner + kMenu + log_prompt + "Wrong input\n" + kMenu + kFarewell},
      // The end met by the dialogue's own read: no "Wrong input", no menu.
      {"3\n", kBanner + kMenu + log_prompt + kFarewell},
      {"3", kBanner + kMenu + log_prompt + kFarewell},
  };
  for (const Case& c : cases) EXPECT_EQ(run_session(c.input), c.output) << c.input;
}

namespace {

// Output kept apart until flushed: what has been sent on, and what not yet.
class Recorder : public console::Sink {
 public:
  void put(const char* data, std::size_t size) override { pending.append(data, size); }
  void flush() override {
    sent += pending;
    pending.clear();
  }
  std::string sent;
  std::string pending;
};

Recorder* recorder = nullptr;
std::string sent_at_clear;

void clear_by_call() { sent_at_clear = recorder->sent + "|" + recorder->pending; }

}  // namespace

TEST(Clearing, AConsoleThatClearsByACallHasTheTextBeforeItSentFirst) {
  Recorder sink;
  recorder = &sink;
  std::istringstream in;
  for (bool terminal : {true, false}) {
    sink.sent.clear();
    sent_at_clear = "not cleared";
    console::Setup setup{&in, nullptr, terminal, console::ExponentDigits::three, "", nullptr, nullptr, &sink};
    setup.clear_screen = clear_by_call;
    console::attach(setup);
    console::write("before");
    console::clear();
    console::write("after");
    sink.flush();
    EXPECT_EQ(sink.sent, "beforeafter");
    EXPECT_EQ(sent_at_clear, terminal ? "before|" : "not cleared");
  }
  recorder = nullptr;
}

namespace {

volatile std::sig_atomic_t stop_asked = 0;
int resumed = 0;

}  // namespace

// A stop asked for (Ctrl-C during a computation): the operation's reads find
// no number and write nothing, and when it returns, the input read ahead is
// dropped, one line says so and the stop is forgotten.
TEST(Stop, ReadsFailQuietlyUntilTheOperationReturns) {
  std::istringstream in("5 6\n7\n");
  std::ostringstream out;
  console::Setup setup{&in, &out, true, console::ExponentDigits::three};
  setup.stop = &stop_asked;
  setup.resume = [] {
    ++resumed;
    stop_asked = 0;
  };
  console::attach(setup);
  int value = -1;
  ASSERT_TRUE(console::read_int(value));
  EXPECT_EQ(value, 5);
  console::finish_operation();  // no stop: nothing
  stop_asked = 1;
  double number = -1;
  EXPECT_FALSE(console::read_double(number));
  EXPECT_TRUE(console::interrupted());
  EXPECT_FALSE(console::read_double(number));
  console::finish_operation();
  EXPECT_EQ(resumed, 1);
  EXPECT_EQ(stop_asked, 0);
  EXPECT_FALSE(console::input_ended());
  // The 6 left on the line is gone; the next line is read.
  ASSERT_TRUE(console::read_int(value));
  EXPECT_EQ(value, 7);
  EXPECT_EQ(out.str(), "Computation interrupted\n");
  // A stop after the operation has returned: the menu's read is interrupted.
  stop_asked = 1;
  EXPECT_TRUE(console::read_choice(value));
  EXPECT_TRUE(console::interrupted());
  stop_asked = 0;
}

TEST(Window, AskedOfThePlatformAfterTheOutputIsSentAndNoneIntoAPipe) {
  std::istringstream in("");
  std::ostringstream out;
  console::attach({&in, &out, false, console::ExponentDigits::three});
  console::Window none = console::window();
  EXPECT_EQ(none.columns, 0);
  EXPECT_EQ(none.rows, 0);
  static std::ostringstream* seen = nullptr;
  static std::string sent;
  seen = &out;
  console::Setup setup{&in, &out, true, console::ExponentDigits::three};
  setup.window = [] {
    sent = seen->str();
    return console::Window{80, 24, 3};
  };
  console::attach(setup);
  console::write("answer\n");
  console::Window window = console::window();
  EXPECT_EQ(window.columns, 80);
  EXPECT_EQ(window.rows, 24);
  EXPECT_EQ(window.cursor_row, 3);
  EXPECT_EQ(sent, "answer\n");
}
