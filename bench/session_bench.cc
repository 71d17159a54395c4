// A scripted session through every menu item and sub-menu row, run in-process
// against string streams.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "shell/menu.h"

namespace {

// One visit of every item and sub-menu row with ordinary numbers.
std::vector<std::string> one_round() {
  // Each string is one pass of the menu: the item, then the answers its dialogue reads, parted by
  // line ends or blanks.
  std::vector<std::string> passes;
  for (int topic = 2; topic <= 20; ++topic) passes.push_back("1\n" + std::to_string(topic));
  for (const char* row : {"1\n3 4", "2\n3 4", "3\n3 4", "4\n3 4", "5\n6 2", "6\n6 2"}) {
    passes.push_back(std::string("2\n") + row);
  }
  passes.push_back("3\n10");
  passes.push_back("4\n2");
  passes.push_back("5\n10");
  for (int row = 1; row <= 6; ++row) passes.push_back("6\n" + std::to_string(row) + "\n30");
  // Rows 5 and 6 get 2 and the rest 0.5: row 5 becomes "7\n5\n2".
  for (int row = 1; row <= 6; ++row) passes.push_back("7\n" + std::to_string(row) + "\n" + (row >= 5 ? "2" : "0.5"));
  for (int row = 1; row <= 6; ++row) passes.push_back("8\n" + std::to_string(row) + "\n30");
  for (int row = 1; row <= 6; ++row) passes.push_back("9\n" + std::to_string(row) + "\n30");
  passes.push_back("10\n1 -3 2");
  passes.push_back("11\n2 10");
  for (const char* row : {"1\n4\n1 0 1 1", "2\n4\n1 0 1 1", "3\n10", "4\n17", "5\n255"}) {
    passes.push_back(std::string("12\n") + row);
  }
  for (int row = 1; row <= 20; ++row) passes.push_back("13\n" + std::to_string(row) + "\n100");
  for (int row = 1; row <= 21; ++row) passes.push_back("14\n" + std::to_string(row));
  for (const char* row : {"1\n2 2\n2 2\n1 2 3 4\n5 6 7 8", "2\n2 2\n2 2\n1 2 3 4\n5 6 7 8",
                          "3\n2 2\n2 2\n1 2 3 4\n5 6 7 8", "4\n1\n1 2 3 4", "4\n2\n1 2 3 4 5 6 7 8 10"}) {
    passes.push_back(std::string("15\n") + row);
  }
  passes.push_back("16\n1\n3 4");
  passes.push_back("16\n2\n2 45");
  passes.push_back("17\n1\n1 2 3\n4 5 6");
  passes.push_back("17\n2\n1 2 3\n4 5 6");
  // Here the two numbers come before the row, as in "18\n3 4\n1", unlike the items above.
  for (const char* row : {"1", "2", "3"}) passes.push_back(std::string("18\n3 4\n") + row);
  passes.push_back("19\n2");
  passes.push_back("20\n1\n1 2 3\n1 1 1");
  passes.push_back("20\n2\n1 0 0\n0 1 0\n0 0 1");
  return passes;
}

// Builds the script once, outside the timed loop, and replays it whole in each iteration.
void BM_session(benchmark::State& state) {
  std::vector<std::string> passes = one_round();
  std::string script;
  for (const std::string& pass : passes) script += pass + "\n";
  // One last choice after the round; it is the + 1 in the counts below.
  script += "-1\n";
  std::size_t bytes = 0;
  for (auto _ : state) {
    // Fresh streams for each iteration: a used input stream would already stand at its end, and
    // the output would keep growing.
    std::istringstream in(script);
    std::ostringstream out;
    // Also clears the end of input remembered from the iteration before. With terminal false,
    // clear() writes nothing; source and sink stay null, so the console uses these streams.
    console::attach({&in, &out, false, console::ExponentDigits::three});
    benchmark::DoNotOptimize(run_calculator());
    bytes += out.str().size();
  }
  // The round has 115 passes, so with the closing choice each iteration counts as 116 items.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * (passes.size() + 1)));
  // Bytes are already summed over the iterations, so unlike the passes they are not multiplied
  // here.
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
  state.counters["menu_passes"] = static_cast<double>(passes.size() + 1);
}
BENCHMARK(BM_session)->Unit(benchmark::kMillisecond);

}  // namespace
