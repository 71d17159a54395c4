#include "platform/web/page.h"

namespace {

extern "C" {
__attribute__((import_module("terminal"), import_name("key"))) int terminal_key(int wait_ms);
__attribute__((import_module("terminal"), import_name("interrupts"))) int terminal_interrupts();
__attribute__((import_module("terminal"), import_name("window"))) int terminal_window();
}

}  // namespace

namespace platform::page {

int key(int wait_ms) { return terminal_key(wait_ms); }

int interrupts() { return terminal_interrupts(); }

// The window comes as one word: columns in the high half, rows in the low.
int columns() { return static_cast<unsigned>(terminal_window()) >> 16; }

int rows() { return terminal_window() & 0xffff; }

}  // namespace platform::page
