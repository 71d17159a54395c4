#include "console/console.h"

#include <charconv>
#include <cstring>

#include "console/channel.h"
#include "console/extraction.h"
#include "console/read_in_place.h"
#include "console/streams.h"

// No locale is involved here: numbers are read in place and written by the
// console's own code, to_chars and the C library in its "C" locale, and the
// extraction that reads the other shapes of input is in the classic locale.
namespace console {

namespace {

// Where the console reads and writes, and what its reads have met: held in
// one object, which its non-zero setup keeps among the program's initialised
// data, so that a run touches one page for all of it.
struct State {
  Setup current{nullptr, nullptr, false, ExponentDigits::three};
  Source* in = nullptr;
  Sink* out = nullptr;
  bool ended = false;
  bool abandoned = false;
  // The input reported its end to a read and nothing has been read since: the
  // next read finds the end without asking again (a stream's eofbit).
  bool at_end = false;
};
State state;
Setup& current = state.current;
Source*& in = state.in;
Sink*& out = state.out;
bool& ended = state.ended;
bool& abandoned = state.abandoned;
bool& at_end = state.at_end;

// The buffers over the streams of a Setup that gives no buffers of its own,
// made when first needed, so that a run on descriptors makes none.
StreamSource& stream_source() {
  static StreamSource source;
  return source;
}

StreamSink& stream_sink() {
  static StreamSink sink;
  return sink;
}

enum class Read { number, not_a_number, interrupted, end };

// The blanks formatted extraction skips in the classic locale.
bool is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Skips blanks, asking for more input as the buffer empties; false when the
// input ends first.
bool skip_blanks() {
  for (;;) {
    while (in->next < in->end && is_blank(*in->next)) ++in->next;
    if (in->next < in->end) return true;
    if (!in->fill()) return false;
  }
}

// Drops the input up to and including the next line end, or to the end of
// the input.
void drop_line() {
  for (;;) {
    void* line_end = std::memchr(in->next, '\n', static_cast<std::size_t>(in->end - in->next));
    if (line_end != nullptr) {
      in->next = static_cast<char*>(line_end) + 1;
      return;
    }
    in->next = in->end;
    if (!in->fill()) {
      at_end = true;
      return;
    }
  }
}

// Reads one number as formatted extraction does: in place when the token
// allows (console/read_in_place.h), by the extraction itself otherwise. After
// a non-number the rest of the offending line is dropped.
template <typename T>
Read extract(T& value) {
  abandoned = false;
  if (ended) {
    value = T();
    return Read::end;
  }
  if (current.stop != nullptr && *current.stop) {
    // The operation was asked to stop: it ends here, as at Ctrl-C in a wait.
    value = T();
    abandoned = true;
    return Read::interrupted;
  }
  bool number = false;
  if (!at_end) {
    if (!skip_blanks()) {
      at_end = true;
    } else {
      const char* next = in->next;
      if (read_in_place(next, in->end, value)) {
        in->next = const_cast<char*>(next);
        return Read::number;
      }
      Extraction extraction = extract_formatted(*in, value);
      if (extraction.ended) at_end = true;
      number = extraction.number;
    }
  }
  if (number) return Read::number;
  if (at_end) {
    if (current.take_interrupt != nullptr && current.take_interrupt()) {
      // The line being typed was dropped; the next read waits for a new one.
      at_end = false;
      value = T();
      abandoned = true;
      return Read::interrupted;
    }
    ended = true;
    return Read::end;
  }
  // Dropping the rest of the line is not a read: should it run into the end
  // of the input, the next read is the one that finds the input ended.
  drop_line();
  return Read::not_a_number;
}

template <typename T>
bool read_in_dialogue(T& value) {
  Read result = extract(value);
  if (result == Read::not_a_number) write_line("Wrong input");
  return result == Read::number;
}

}  // namespace

void attach(const Setup& setup) {
  current = setup;
  if (setup.source != nullptr) {
    in = setup.source;
  } else {
    stream_source().bind(*setup.in);
    in = &stream_source();
  }
  if (setup.sink != nullptr) {
    out = setup.sink;
  } else {
    stream_sink().bind(*setup.out);
    out = &stream_sink();
  }
  ended = false;
  abandoned = false;
  at_end = false;
}

void write(std::string_view text) { out->write(text.data(), text.size()); }

void end_line() { out->write("\n", 1); }

void write_line(std::string_view text) {
  write(text);
  end_line();
}

namespace {

// Formats straight into the output buffer when it has room, through a
// small local buffer otherwise.
template <typename T, typename Put>
void write_number(T value, Put put) {
  if (out->end - out->next > static_cast<std::ptrdiff_t>(kNumberRoom)) {
    out->next = put(out->next, value, current.exponent_digits);
    return;
  }
  char text[kNumberRoom];
  char* end = put(text, value, current.exponent_digits);
  out->write(text, static_cast<std::size_t>(end - text));
}

// Whole numbers in the classic locale's form: digits with a leading minus,
// no grouping, which is what to_chars writes.
template <typename T>
void write_whole(T value) {
  char text[24];
  std::to_chars_result end = std::to_chars(text, text + sizeof text, value);
  out->write(text, static_cast<std::size_t>(end.ptr - text));
}

}  // namespace

void write_single(float value) { write_number(static_cast<double>(value), put_double); }

void write_double(double value) { write_number(value, put_double); }

void write_extended(extended value) { write_number(value, put_extended); }

void write_int(long long value) { write_whole(value); }

void write_uint(unsigned long long value) { write_whole(value); }

void clear() {
  if (!current.terminal) return;
  write(current.clear_text);
  out->flush();
  if (current.clear_screen != nullptr) current.clear_screen();
}

bool read_int(int& value) { return read_in_dialogue(value); }
bool read_single(float& value) { return read_in_dialogue(value); }
bool read_double(double& value) { return read_in_dialogue(value); }
bool read_extended(extended& value) { return read_in_dialogue(value); }

bool read_choice(int& value) {
  Read result = extract(value);
  if (result != Read::number) value = 0;
  return result != Read::end;
}

bool input_ended() { return ended; }

bool interrupted() { return abandoned; }

void finish_operation() {
  if (current.stop == nullptr || !*current.stop) return;
  current.resume();
  // The rest of the line read ahead is dropped, without waiting for more.
  void* line_end = std::memchr(in->next, '\n', static_cast<std::size_t>(in->end - in->next));
  in->next = line_end != nullptr ? static_cast<char*>(line_end) + 1 : in->end;
  at_end = false;
  abandoned = false;
  write_line("Computation interrupted");
}

bool at_terminal() { return current.terminal; }

void write_fitted(Layout layout) {
  const Window now = window();
  if (current.fitted != nullptr) {
    out->flush();
    current.fitted(layout);
  }
  write(layout(now, false));
}

Window window() {
  if (current.window == nullptr) return Window{};
  out->flush();
  return current.window();
}

}  // namespace console
