// What the end of the input does, wherever it is met; clearing by a call.
#include "console/console.h"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "console/channel.h"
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
