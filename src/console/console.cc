#include "console/console.h"

#include <istream>
#include <limits>
#include <locale>
#include <ostream>

#include "console/extended_input.h"

namespace console {

namespace {

Setup current{nullptr, nullptr, false, ExponentDigits::three};
bool ended = false;
bool abandoned = false;

enum class Read { number, not_a_number, interrupted, end };

// Reads one number by formatted extraction. After a non-number the error is
// cleared and the rest of the offending line dropped.
template <typename T>
Read extract(T& value) {
  std::istream& in = *current.in;
  abandoned = false;
  if (ended) {
    value = T();
    return Read::end;
  }
  if (in >> value) return Read::number;
  if (in.eof()) {
    if (current.take_interrupt != nullptr && current.take_interrupt()) {
      // The line being typed was dropped; the next read waits for a new one.
      in.clear();
      value = T();
      abandoned = true;
      return Read::interrupted;
    }
    ended = true;
    return Read::end;
  }
  // Dropping the rest of the line is not a read: should it run into the end
  // of the input, the next read is the one that finds the input ended.
  in.clear();
  in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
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
  current.in->imbue(std::locale::classic());
  current.out->imbue(std::locale::classic());
  ended = false;
  abandoned = false;
}

// Text goes straight to the stream's buffer: nothing here formats or can fail
// half-way, so the stream's own per-call checks would only cost time.
void write(std::string_view text) {
  current.out->rdbuf()->sputn(text.data(), static_cast<std::streamsize>(text.size()));
}

void end_line() { current.out->rdbuf()->sputc('\n'); }

void write_line(std::string_view text) {
  write(text);
  end_line();
}

void write_single(float value) { write(format_double(static_cast<double>(value), current.exponent_digits)); }

void write_double(double value) { write(format_double(value, current.exponent_digits)); }

void write_extended(extended value) { write(format_extended(value, current.exponent_digits)); }

void write_int(long long value) { *current.out << value; }

void write_uint(unsigned long long value) { *current.out << value; }

void clear() {
  if (!current.terminal) return;
  write(current.clear_text);
  current.out->flush();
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

}  // namespace console
