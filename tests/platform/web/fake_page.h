#ifndef SCICALC_TESTS_PLATFORM_WEB_FAKE_PAGE_H
#define SCICALC_TESTS_PLATFORM_WEB_FAKE_PAGE_H

#include <cstddef>
#include <string>

// The page as the web platform's tests give it (src/platform/web/page.h):
// keys queued ahead, Ctrl-C counted as the page counts it (for the whole
// run, as the page does), and a window of a set size. A read of the keys
// never waits: with none queued it times out, and a read without a limit
// gets Ctrl-D, the end of the input, so that no test waits for ever.
namespace fake_page {

// Keys queued and not yet read.
std::size_t queued();
// Queues the bytes of `keys`; each byte 3 is a Ctrl-C, counted as well.
void type(const std::string& keys);
// The window's size changes; `tell`: and the next read of the keys says so.
void resize(int columns, int rows, bool tell = true);

}  // namespace fake_page

#endif
