/*
 * One queue joins the two halves: the fake_page functions fill it for a test, and the page's key
 * read takes from its front.
 */
#include "fake_page.h"

#include <deque>

#include "platform/web/page.h"

namespace {

std::deque<int> keys;
int interrupts = 0;
int columns = 80;
int rows = 24;

}  // namespace

namespace fake_page {

std::size_t queued() { return keys.size(); }

void type(const std::string& typed) {
  for (char c : typed) {
    // Without the cast a byte such as 0xC3 would queue as -61, not 195, where char is signed.
    keys.push_back(static_cast<unsigned char>(c));
    if (c == 3) ++interrupts;
  }
}

void resize(int c, int r, bool tell) {
  columns = c;
  rows = r;
  if (tell) keys.push_back(platform::page::kResized);
}

}  // namespace fake_page

namespace platform::page {

int key(int wait_ms) {
  if (keys.empty()) return wait_ms < 0 ? 4 : kTimedOut;
  const int key = keys.front();
  keys.pop_front();
  return key;
}

int interrupts() { return ::interrupts; }
int columns() { return ::columns; }
int rows() { return ::rows; }

}  // namespace platform::page
