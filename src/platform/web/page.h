#ifndef SCICALC_PLATFORM_WEB_PAGE_H
#define SCICALC_PLATFORM_WEB_PAGE_H

// What the page lends the program at its terminal, beside WASI: the keys
// typed, the Ctrl-C pressed and the window's size (web/worker.js). Standard
// input and output are a terminal only there; under node's WASI they are a
// pipe or a file and none of these is asked.
namespace platform::page {

// What key() gives besides a byte.
constexpr int kTimedOut = -1;
constexpr int kResized = -2;

// The next byte typed (0 to 255), waiting at most `wait_ms` (-1: for ever);
// kResized when the window changed size while it waited or since it last
// returned.
int key(int wait_ms);
// How many times Ctrl-C has been pressed since the page started; each is a
// byte 3 among the keys as well.
int interrupts();
// The window's size in character cells (0 where there is none).
int columns();
int rows();

}  // namespace platform::page

#endif
