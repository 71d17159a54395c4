#include "platform/web/keyboard.h"

#include "platform/web/page.h"

namespace platform {

namespace {

// The Ctrl-C bytes read among the keys, and the Ctrl-C taken in all.
int seen = 0;
int taken = 0;
// A key read ahead by forget_resize (none: kTimedOut).
int kept = page::kTimedOut;

int read_key(int wait_ms) {
  if (kept == page::kTimedOut) return page::key(wait_ms);
  const int key = kept;
  kept = page::kTimedOut;
  return key;
}

}  // namespace

void forget_resize() {
  if (kept != page::kTimedOut) return;
  int key = page::key(0);
  while (key == page::kResized) key = page::key(0);
  kept = key;
}

int next_key(int wait_ms) {
  for (;;) {
    const int key = read_key(wait_ms);
    if (key != kInterrupt) return key;
    ++seen;
    if (seen <= taken) continue;  // it stopped a computation already
    taken = seen;
    return kInterrupt;
  }
}

bool take_pressed_interrupt() {
  const int pressed = page::interrupts();
  if (pressed <= taken) return false;
  taken = pressed;
  return true;
}

// The page counts a Ctrl-C after it has queued its byte, so each one taken
// is there to be read.
void drop_keys_before_interrupts_taken() {
  while (seen < taken) {
    if (read_key(-1) == kInterrupt) ++seen;
  }
}

}  // namespace platform
