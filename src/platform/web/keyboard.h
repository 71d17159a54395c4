#ifndef SCICALC_PLATFORM_WEB_KEYBOARD_H
#define SCICALC_PLATFORM_WEB_KEYBOARD_H

// The keys from the page, with Ctrl-C taken once: by the line editor when it
// meets the byte while a line is awaited, or, while a computation runs, by
// the look-out (look_out.h), which asks the computation to stop. A Ctrl-C
// taken by the look-out drops, as a terminal does, the keys typed before it.
namespace platform {

constexpr int kInterrupt = 3;  // Ctrl-C

// The next key's byte, kInterrupt for a Ctrl-C not yet taken, or one of
// page::kTimedOut and page::kResized.
int next_key(int wait_ms);

// True (once for each) when Ctrl-C has been pressed and not yet taken.
bool take_pressed_interrupt();

// Drops the keys up to the last Ctrl-C taken by the look-out.
void drop_keys_before_interrupts_taken();

// Forgets that the window changed size (while a line was worked on: the
// next line takes the new size, and nothing is drawn again).
void forget_resize();

}  // namespace platform

#endif
