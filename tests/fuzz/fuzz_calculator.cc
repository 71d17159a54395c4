// Arbitrary bytes as the console input of the real menu loop, with the
// repeats they ask for written out (repeats.h), so that short inputs make
// long runs. Each run is checked against the dialogue model: the output must
// be exactly what the model allows, pass by pass, up to the farewell and
// nothing after it; it may not pass the longest output the model allows, and
// no pass may take more processor time than its allowance (measured on the
// thread that runs the program, so a busy machine does not make a pass
// late), nor, as a far looser bound for a run that waits instead of working,
// ten times as much wall-clock time and two seconds with nothing moving. Half
// of the runs go over string streams; the others go through the program's own
// descriptor buffers over a pipe or a socket pair, blocking or not, fed and
// drained by two threads in short pieces.
#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <memory>
#include <mutex>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "console/console.h"
#include "platform/posix/descriptors.h"
#include "dialogue_model.h"
#include "expected_output.h"
#include "repeats.h"
#include "shell/menu.h"

namespace {

// Limits, from the slowest passes measured in this build on a quiet machine:
// passes that write little take under 2 ms, a matrix product writing 2 MiB at
// most 90 ms (44 ns per byte allowed), a whole power 21 ns per step, reading
// over string streams at most 7 ns per byte. Any pass may take 250 ms, and
// 200 ns more per byte it may write, 100 ns per byte it may read and 75 ns per
// step; inputs that may write more than 2 MiB, or ask for more than 2^25
// steps, are skipped. The times are the thread's processor time, system time
// included, so each allows for a machine loaded twice over.
constexpr fuzz::Limits kLimits = {std::size_t{2} << 20, 250'000'000, 200, 100, 75, std::int64_t{1} << 25};

// Over descriptors every piece the feeding thread writes may be a read of its
// own, with the system calls and wake-ups around it, and the pieces may be
// single bytes: up to 4.1 us per byte read was measured (socket pairs, one
// byte a piece), and 12 us is allowed.
constexpr fuzz::Limits kDescriptorLimits = {kLimits.most_output, kLimits.pass_ns, kLimits.byte_ns, 12'000,
                                            kLimits.power_step_ns, kLimits.most_power_steps};

// The most an input types with its repeats written out.
constexpr std::size_t kMostTyped = std::size_t{256} << 10;

// The wall-clock bound of a pass: this many times its allowance, and more.
constexpr std::int64_t kWallFactor = 10;
constexpr std::int64_t kWallSlack = 2'000'000'000;

// How one input is run, drawn from its hash.
struct Settings {
  enum class Route { streams, pipes, sockets } route;
  bool terminal;
  bool two_digit_exponents;
  bool non_blocking;
  std::uint64_t seed;
};

const char* route_name(Settings::Route route) {
  switch (route) {
    case Settings::Route::streams:
      return "string streams";
    case Settings::Route::pipes:
      return "pipes";
    case Settings::Route::sockets:
      return "socket pairs";
  }
  return "";
}

Settings settings_for(std::string_view input) {
  std::uint64_t h = 14695981039346656037ull;
  for (char c : input) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  Settings s;
  s.route = h % 4 < 2 ? Settings::Route::streams : h % 4 == 2 ? Settings::Route::pipes : Settings::Route::sockets;
  s.terminal = (h >> 8) & 1;
  s.two_digit_exponents = (h >> 9) & 1;
  s.non_blocking = (h >> 10) & 1;
  s.seed = h;
  return s;
}

// A small deterministic generator for piece sizes and pauses.
struct Rng {
  std::uint64_t state;
  std::uint64_t next() {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return state >> 33;
  }
};

std::int64_t now_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The processor time of the thread that runs the program, which every run
// runs on: set at the first run.
std::atomic<bool> have_work_clock{false};
clockid_t work_clock;

std::int64_t work_ns() {
  if (!have_work_clock.load()) return 0;
  timespec t{};
  clock_gettime(work_clock, &t);
  return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

// What the run in progress is, for the watchdog and for reports. The guard
// covers `expected` and `allowance`, which change between runs.
struct Current {
  std::string_view input;  // the fuzzer's bytes
  std::size_t typed = 0;   // and how much they type
  Settings settings;
  std::mutex guard;
  const fuzz::Expected* expected = nullptr;
  bool late = false;                                     // passes show late, when the program flushes its descriptor
  const std::vector<std::int64_t>* allowance = nullptr;  // per pass, or all passes left when they show late
  std::atomic<int> pass{0};                              // the pass the output has reached
  std::atomic<std::int64_t> since{0};                    // and the program's processor time then
  std::atomic<std::int64_t> since_wall{0};               // and the wall-clock time
  std::atomic<std::int64_t> moved_wall{0};               // the last piece fed or drained, over descriptors
};
Current current;

// Ends the process with a report; the first thread to get here wins.
[[noreturn]] void finding(const std::string& what) {
  static std::atomic_flag reported = ATOMIC_FLAG_INIT;
  if (reported.test_and_set()) {
    for (;;) pause();
  }
  const Settings& s = current.settings;
  std::fprintf(stderr,
               "\n==== scicalc fuzz finding: %s\n  run over %s%s, %s, %s exponent digits\n  input (typing %zu "
               "bytes): %s\n",
               what.c_str(), route_name(s.route),
               s.route != Settings::Route::streams && s.non_blocking ? " (non-blocking)" : "",
               s.terminal ? "terminal" : "no terminal", s.two_digit_exponents ? "two" : "three", current.typed,
               fuzz::quoted(current.input, 600).c_str());
  std::fflush(stderr);
  std::abort();
}

// Reports a pass that has taken more processor time than its allowance, or
// far more wall-clock time.
void watchdog() {
  for (;;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::lock_guard<std::mutex> lock(current.guard);
    if (current.expected == nullptr) continue;
    int pass = current.pass.load();
    const std::int64_t allowed = (*current.allowance)[pass];
    const std::int64_t spent = work_ns() - current.since.load();
    // Over descriptors each hand-over between the threads may wait for a
    // processor on a busy machine: the wait is counted from the last piece
    // fed or drained, so that only a run where nothing moves is late.
    const std::int64_t waited = now_ns() - std::max(current.since_wall.load(), current.moved_wall.load());
    const bool over_time = spent > allowed;
    if (!over_time && waited <= kWallFactor * allowed + kWallSlack) continue;
    const fuzz::Pass& p = current.expected->passes[pass];
    finding(std::string(current.late ? "the passes from " : "") + "menu pass " + std::to_string(pass + 1) + " of " +
            std::to_string(current.expected->passes.size()) + " (choice " + p.choice + ") " +
            (current.late ? "have" : "has") + " run " + std::to_string(spent / 1'000'000) +
            " ms of processor time, allowed " + std::to_string(allowed / 1'000'000) + " ms" +
            (over_time ? "" : ", but waited " + std::to_string(waited / 1'000'000) + " ms, allowed " +
                                  std::to_string((kWallFactor * allowed + kWallSlack) / 1'000'000) + " ms"));
  }
}

// The slowest pass on the string route, and the one nearest its allowance;
// over descriptors, the run nearest the allowance of all its passes.
struct Slowest {
  std::int64_t ns = 0;
  double share = 0;
  std::string choice, nearest_choice;
  std::int64_t nearest_ns = 0;
  double late_share = 0;
  std::int64_t late_ns = 0;
  std::size_t late_typed = 0;
};
Slowest slowest;

// The output has reached menu pass `pass`; on the string route the pass
// before it is over, and its time goes into the figures.
void reach_pass(int pass) {
  std::int64_t t = work_ns();
  int before = current.pass.load();
  if (!current.late && pass > before) {
    std::int64_t spent = t - current.since.load();
    const fuzz::Pass& p = current.expected->passes[before];
    if (spent > slowest.ns) {
      slowest.ns = spent;
      slowest.choice = p.choice;
    }
    double share = static_cast<double>(spent) / static_cast<double>(p.allowance_ns);
    if (share > slowest.share) {
      slowest.share = share;
      slowest.nearest_choice = p.choice;
      slowest.nearest_ns = spent;
    }
  }
  if (pass < static_cast<int>(current.expected->passes.size())) {
    current.since.store(t);
    current.since_wall.store(now_ns());
    current.pass.store(pass);
  }
}

// The output as it arrives: kept up to the most the model allows, and
// watched for the menu's last line, which starts each pass.
class Output {
 public:
  explicit Output(std::size_t most) : most_(most) {}

  void add(const char* data, std::size_t count) {
    if (bytes_.size() + count > most_) {
      bytes_.append(data, most_ - bytes_.size());
      fuzz::Mismatch m = fuzz::match(*current.expected, bytes_, exponent_digits());
      finding("the output passes the " + std::to_string(most_) + " bytes the model allows\n  " +
              (m.found ? fuzz::describe(*current.expected, m, bytes_) : std::string("(the allowed part matches)")));
    }
    std::size_t from = bytes_.size() < kPrompt.size() ? 0 : bytes_.size() - kPrompt.size() + 1;
    bytes_.append(data, count);
    for (std::size_t at = bytes_.find(kPrompt, from); at != std::string::npos; at = bytes_.find(kPrompt, at + 1)) {
      int pass = seen_++;
      reach_pass(pass);
    }
  }
  const std::string& bytes() const { return bytes_; }
  static int exponent_digits() { return current.settings.two_digit_exponents ? 2 : 3; }

 private:
  static constexpr std::string_view kPrompt = "ENTER THE OPERATION TO BE PERFORMED\n";
  std::size_t most_;
  std::string bytes_;
  int seen_ = 0;
};

// The string-stream route's output buffer.
class OutputBuf : public std::streambuf {
 public:
  explicit OutputBuf(Output& output) : output_(output) {}

 protected:
  int_type overflow(int_type ch) override {
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
      char c = traits_type::to_char_type(ch);
      output_.add(&c, 1);
    }
    return traits_type::not_eof(ch);
  }
  std::streamsize xsputn(const char* data, std::streamsize count) override {
    output_.add(data, static_cast<std::size_t>(count));
    return count;
  }

 private:
  Output& output_;
};

// A descriptor closed when it goes out of scope.
struct Fd {
  int fd = -1;
  ~Fd() { close_now(); }
  void close_now() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
};

// Writes the input in short pieces, then closes: the program's end of input.
void feed(Fd& fd, std::string_view input, Rng rng) {
  const std::size_t largest = std::size_t{1} << (rng.next() % 8);
  std::size_t at = 0;
  while (at < input.size()) {
    std::size_t piece = std::min<std::size_t>(1 + rng.next() % largest, input.size() - at);
    ssize_t written = ::write(fd.fd, input.data() + at, piece);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) break;  // the program has stopped reading
    current.moved_wall.store(now_ns());
    at += static_cast<std::size_t>(written);
    if (rng.next() % 4 == 0) sched_yield();
  }
  fd.close_now();
}

// Reads the program's output in short reads until it closes its end.
void drain(int fd, Output& output, Rng rng) {
  const std::size_t largest = std::size_t{16} << (rng.next() % 9);
  std::vector<char> buffer(largest);
  for (;;) {
    ssize_t got = ::read(fd, buffer.data(), 1 + rng.next() % largest);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) finding(std::string("reading the program's output failed: ") + std::strerror(errno));
    if (got == 0) return;
    current.moved_wall.store(now_ns());
    output.add(buffer.data(), static_cast<std::size_t>(got));
    if (rng.next() % 8 == 0) sched_yield();
  }
}

// A connected pair of descriptors: [0] reads what [1] writes.
void connect(const Settings& s, Fd (&ends)[2]) {
  int fds[2];
  if (s.route == Settings::Route::pipes) {
    if (pipe2(fds, O_CLOEXEC) != 0) finding(std::string("pipe: ") + std::strerror(errno));
    fcntl(fds[1], F_SETPIPE_SZ, 4096);  // small, so that the writer meets a full pipe
  } else {
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) {
      finding(std::string("socketpair: ") + std::strerror(errno));
    }
    int small = 2048;
    setsockopt(fds[1], SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    setsockopt(fds[0], SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
  }
  ends[0].fd = fds[0];
  ends[1].fd = fds[1];
}

// Runs the menu loop on the program's descriptor buffers.
int run_over_descriptors(const Settings& s, std::string_view input, Output& output) {
  Fd in[2];
  Fd out[2];
  connect(s, in);
  connect(s, out);
  if (s.non_blocking) {
    fcntl(in[0].fd, F_SETFL, fcntl(in[0].fd, F_GETFL) | O_NONBLOCK);
    fcntl(out[1].fd, F_SETFL, fcntl(out[1].fd, F_GETFL) | O_NONBLOCK);
  }
  Rng rng{s.seed};
  std::thread writer(feed, std::ref(in[1]), input, Rng{rng.next()});
  std::thread reader(drain, out[0].fd, std::ref(output), Rng{rng.next()});
  int status;
  {
    constexpr std::size_t kBlock = 1 << 16;
    auto out_block = std::make_unique<char[]>(kBlock);
    auto in_block = std::make_unique<char[]>(kBlock);
    platform::FdSink out_sink(out[1].fd, out_block.get(), kBlock);
    platform::FdSource in_source(in[0].fd, out_sink, in_block.get(), kBlock);
    console::Setup setup{nullptr, nullptr, s.terminal,
                         s.two_digit_exponents ? console::ExponentDigits::two : console::ExponentDigits::three};
    setup.source = &in_source;
    setup.sink = &out_sink;
    console::attach(setup);
    status = run_calculator();
    out_sink.flush();
  }
  out[1].close_now();  // the reader meets the end of the output
  in[0].close_now();   // a writer still writing meets a closed pipe
  writer.join();
  reader.join();
  return status;
}

int run_over_streams(const Settings& s, std::string_view input, Output& output) {
  std::istringstream in{std::string(input)};
  OutputBuf buffer(output);
  std::ostream out(&buffer);
  console::attach(
      {&in, &out, s.terminal, s.two_digit_exponents ? console::ExponentDigits::two : console::ExponentDigits::three});
  return run_calculator();
}

// Figures for the end of a fuzzing run.
std::atomic<std::uint64_t> runs{0}, descriptor_runs{0}, passes_checked{0}, skipped{0};

void print_figures() {
  std::fprintf(stderr,
               "fuzz_calculator: %llu inputs run (%llu over descriptors), %llu menu passes checked, %llu skipped;\n"
               "  slowest pass %.3f ms of processor time (choice %s), nearest its allowance %.2f%% (choice %s, "
               "%.3f ms);\n  over descriptors the run nearest its allowance %.2f%% (%.3f ms, typing %zu bytes)\n",
               static_cast<unsigned long long>(runs.load()), static_cast<unsigned long long>(descriptor_runs.load()),
               static_cast<unsigned long long>(passes_checked.load()), static_cast<unsigned long long>(skipped.load()),
               slowest.ns / 1e6, slowest.choice.c_str(), slowest.share * 100, slowest.nearest_choice.c_str(),
               slowest.nearest_ns / 1e6, slowest.late_share * 100, slowest.late_ns / 1e6, slowest.late_typed);
}

}  // namespace

// Freed memory is held back for 64 MB, not 256, so that runs of long inputs
// keep the workers well under the memory the Makefile allows them.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=64"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  signal(SIGPIPE, SIG_IGN);  // a writer that outlives the program's reading gets EPIPE instead
  std::thread(watchdog).detach();
  std::atexit(print_figures);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!have_work_clock.load()) {
    // Without a clock of its own the thread is timed by the process's clock,
    // which counts the feeding and draining threads too.
    if (pthread_getcpuclockid(pthread_self(), &work_clock) != 0) work_clock = CLOCK_PROCESS_CPUTIME_ID;
    have_work_clock.store(true);
  }
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string typed = fuzz::expand_repeats(bytes, kMostTyped);
  const std::string_view input = typed;
  const Settings s = settings_for(bytes);
  fuzz::Expected expected =
      fuzz::expect_run(input, s.terminal, s.route == Settings::Route::streams ? kLimits : kDescriptorLimits);
  if (!expected.skipped.empty()) {
    ++skipped;
    return 0;  // not run, so it covers nothing and stays out of the corpus
  }
  // Over descriptors the passes show only when the program flushes, so a pass
  // seen may stand for all the passes still to come.
  const bool late = s.route != Settings::Route::streams;
  std::vector<std::int64_t> allowance(expected.passes.size());
  std::int64_t left = 0;
  for (std::size_t i = expected.passes.size(); i-- > 0;) {
    left += expected.passes[i].allowance_ns;
    allowance[i] = late ? left : expected.passes[i].allowance_ns;
  }
  {
    std::lock_guard<std::mutex> lock(current.guard);
    current.input = bytes;
    current.typed = typed.size();
    current.settings = s;
    current.late = late;
    current.expected = &expected;
    current.allowance = &allowance;
    current.pass.store(0);
    current.since.store(work_ns());
    current.since_wall.store(now_ns());
  }
  Output output(expected.most_bytes);
  const std::int64_t started = work_ns();
  int status = late ? run_over_descriptors(s, input, output) : run_over_streams(s, input, output);
  if (late) {
    const std::int64_t spent = work_ns() - started;
    const double share = static_cast<double>(spent) / static_cast<double>(allowance[0]);
    if (share > slowest.late_share) {
      slowest.late_share = share;
      slowest.late_ns = spent;
      slowest.late_typed = typed.size();
    }
  }
  reach_pass(static_cast<int>(expected.passes.size()));  // the last pass is over too
  {
    std::lock_guard<std::mutex> lock(current.guard);
    current.expected = nullptr;
    current.allowance = nullptr;
  }
  if (status != 0) finding("the menu loop returned " + std::to_string(status));
  fuzz::Mismatch m = fuzz::match(expected, output.bytes(), Output::exponent_digits());
  if (m.found) finding(fuzz::describe(expected, m, output.bytes()));
  ++runs;
  if (late) ++descriptor_runs;
  passes_checked += expected.passes.size();
  return 0;
}
