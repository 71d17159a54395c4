#include "platform/web/line_editor.h"

#include "console/progress_note.h"
#include "kernel/work.h"
#include "platform/posix/key_sequences.h"
#include "platform/web/keyboard.h"
#include "platform/web/page.h"

namespace platform {

namespace {

constexpr int kEscape = 0x1b;
// How long the rest of an escape sequence may take to arrive; an Esc alone
// is one that nothing follows within it.
constexpr int kSequenceWaitMs = 100;
// The lines kept for Up and Down.
constexpr std::size_t kHistorySize = 1000;

int control(char c) { return c & 0x1f; }

void append_count(std::string& text, int n) {
  char digits[12];
  int size = 0;
  do {
    digits[size++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0);
  while (size > 0) text.push_back(digits[--size]);
}

bool is_word(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

KeyEditor::KeyEditor(ScreenSink& out) : out_(out) {}

bool KeyEditor::take_interrupt() {
  const bool was = interrupted_;
  interrupted_ = false;
  return was;
}

bool KeyEditor::fill() {
  console::stop_computing();
  next = end = nullptr;
  out_.flush();
  forget_resize();
  interrupted_ = false;
  // A Ctrl-C that came after the last line and that no computation took up
  // drops this line before a key of it is read, and with the keys typed
  // before it, as a terminal drops them.
  if (take_pressed_interrupt()) work::stop_asked = 1;
  drop_keys_before_interrupts_taken();
  if (work::stop_asked && !work::stop) {
    work::stop_asked = 0;
    out_.write("^C\n", 3);
    interrupted_ = true;
    return false;
  }
  width_ = out_.width();
  start_ = out_.column();
  if (start_ >= width_) {
    // The question filled its last row: the line starts on the next one.
    out_.draw("\r\n");
    start_ = 0;
  }
  drawn_at_ = start_;
  line_.clear();
  cursor_ = 0;
  entry_ = history_.size();
  typed_.clear();
  for (;;) {
    int key = next_key(-1);
    Outcome outcome = Outcome::typing;
    if (key == page::kResized || key == control('L')) {
      out_.redraw_question();
      width_ = out_.width();
      start_ = out_.column() < width_ ? out_.column() : 0;
      if (out_.column() >= width_) out_.draw("\r\n");
      drawn_at_ = start_;
      refresh();
      continue;
    }
    if (key == page::kTimedOut) continue;
    if (key == kEscape) {
      // The rest of the sequence, up to its end or a pause.
      std::string sequence(1, static_cast<char>(kEscape));
      while (!sequence_complete(sequence)) {
        key = next_key(kSequenceWaitMs);
        if (key < 0 || key == kInterrupt) break;
        sequence.push_back(static_cast<char>(key));
      }
      outcome = on_sequence(sequence);
      if (key == kInterrupt) outcome = on_key(key);
    } else {
      outcome = on_key(key);
    }
    if (outcome == Outcome::typing) continue;
    out_.draw(move_to(start_ + static_cast<int>(line_.size())));
    const int end_offset = start_ + static_cast<int>(line_.size());
    const bool wrapped = !line_.empty() && end_offset % width_ == 0;  // refresh() went to the next row
    if (outcome == Outcome::interrupted) {
      // The question stays, with the mark after it, to be drawn again.
      out_.write("^C\n", 3);
      interrupted_ = true;
      return false;
    }
    if (outcome == Outcome::ended) {
      out_.write("\n", 1);  // the end of the input starts a line of its own
      return false;
    }
    if (!wrapped) out_.draw("\n");
    remember();
    ready_ = line_ + "\n";
    out_.line_read(ready_);
    console::start_computing(out_.window().columns);
    next = &ready_[0];
    end = next + ready_.size();
    return true;
  }
}

KeyEditor::Outcome KeyEditor::on_key(int key) {
  const std::size_t size = line_.size();
  if (key == '\r' || key == '\n') return Outcome::line;
  if (key == kInterrupt) return Outcome::interrupted;
  if (key == control('D')) {
    if (line_.empty()) return Outcome::ended;
    if (cursor_ < size) line_.erase(cursor_, 1);
  } else if (key >= 0x20 && key < 0x7f) {
    line_.insert(cursor_, 1, static_cast<char>(key));
    ++cursor_;
  } else if (key == 0x7f || key == control('H')) {
    if (cursor_ == 0) return Outcome::typing;
    line_.erase(--cursor_, 1);
  } else if (key == control('A')) {
    cursor_ = 0;
  } else if (key == control('E')) {
    cursor_ = size;
  } else if (key == control('B')) {
    if (cursor_ > 0) --cursor_;
  } else if (key == control('F')) {
    if (cursor_ < size) ++cursor_;
  } else if (key == control('U')) {
    line_.erase(0, cursor_);
    cursor_ = 0;
  } else if (key == control('K')) {
    line_.erase(cursor_);
  } else if (key == control('W')) {
    // The word before the cursor, with the blanks after it.
    std::size_t from = cursor_;
    while (from > 0 && line_[from - 1] == ' ') --from;
    while (from > 0 && line_[from - 1] != ' ') --from;
    line_.erase(from, cursor_ - from);
    cursor_ = from;
  } else {
    return Outcome::typing;  // a key that types nothing
  }
  refresh();
  return Outcome::typing;
}

KeyEditor::Outcome KeyEditor::on_sequence(const std::string& sequence) {
  const std::string keys = editor_keys(sequence);
  if (keys.size() < 2) return Outcome::typing;
  const std::size_t size = line_.size();
  const char last = keys.back();
  if (keys.size() == 2) {
    // Alt and a letter: a word back or on, or the word after the cursor deleted.
    std::size_t to = cursor_;
    if (last == 'b') {
      while (to > 0 && !is_word(line_[to - 1])) --to;
      while (to > 0 && is_word(line_[to - 1])) --to;
      cursor_ = to;
    } else if (last == 'f' || last == 'd') {
      while (to < size && !is_word(line_[to])) ++to;
      while (to < size && is_word(line_[to])) ++to;
      if (last == 'd') {
        line_.erase(cursor_, to - cursor_);
      } else {
        cursor_ = to;
      }
    } else {
      return Outcome::typing;
    }
  } else if (last == 'A') {
    if (entry_ == 0) return Outcome::typing;
    if (entry_ == history_.size()) typed_ = line_;
    recall(entry_ - 1);
  } else if (last == 'B') {
    if (entry_ == history_.size()) return Outcome::typing;
    recall(entry_ + 1);
  } else if (last == 'C') {
    if (cursor_ < size) ++cursor_;
  } else if (last == 'D') {
    if (cursor_ > 0) --cursor_;
  } else if (last == 'H' || keys == "\x1b[1~" || keys == "\x1b[7~") {
    cursor_ = 0;
  } else if (last == 'F' || keys == "\x1b[4~" || keys == "\x1b[8~") {
    cursor_ = size;
  } else if (keys == "\x1b[3~") {
    if (cursor_ < size) line_.erase(cursor_, 1);
  } else {
    return Outcome::typing;
  }
  refresh();
  return Outcome::typing;
}

void KeyEditor::recall(std::size_t entry) {
  entry_ = entry;
  line_ = entry_ == history_.size() ? typed_ : history_[entry_];
  cursor_ = line_.size();
}

void KeyEditor::remember() {
  if (line_.find_first_not_of(" \t\r") == std::string::npos) return;
  if (!history_.empty() && history_.back() == line_) return;  // no line twice in a row
  history_.push_back(line_);
  if (history_.size() > kHistorySize) history_.erase(history_.begin());
}

std::string KeyEditor::move_to(int offset) const {
  std::string text;
  const int rows = drawn_at_ / width_ - offset / width_;
  if (rows > 0) {
    text += "\x1b[";
    append_count(text, rows);
    text += 'A';
  } else if (rows < 0) {
    text += "\x1b[";
    append_count(text, -rows);
    text += 'B';
  }
  text += '\r';
  if (offset % width_ > 0) {
    text += "\x1b[";
    append_count(text, offset % width_);
    text += 'C';
  }
  return text;
}

// From the start of the line: everything after it erased, the line written,
// and the cursor put back. A line that ends at the end of a row takes the
// cursor to the start of the next one, so that the cursor is never left
// waiting to wrap.
void KeyEditor::refresh() {
  std::string text = move_to(start_);
  text += "\x1b[J";
  text += line_;
  const int end_offset = start_ + static_cast<int>(line_.size());
  if (!line_.empty() && end_offset % width_ == 0) text += "\r\n";
  drawn_at_ = end_offset;
  const int target = start_ + static_cast<int>(cursor_);
  text += move_to(target);
  drawn_at_ = target;
  out_.draw(text);
}

}  // namespace platform
