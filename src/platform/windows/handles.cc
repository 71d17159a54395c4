#include "platform/windows/handles.h"

#include <cstdlib>

#include "platform/windows/ctrl_c.h"

namespace platform {

namespace {

void (*failure_cleanup)() = nullptr;

// Writes all of `text` to standard error, as far as it can be written.
void tell(const std::string& text) {
  HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
  const char* next = text.data();
  DWORD left = static_cast<DWORD>(text.size());
  while (left > 0) {
    DWORD written = 0;
    // A failure here has nowhere left to be reported, and a write that takes nothing would repeat
    // forever.
    if (!WriteFile(err, next, left, &written, nullptr) || written == 0) break;
    next += written;
    left -= written;
  }
}

}  // namespace

// The system allocates the text, hence LocalFree. "Access is denied.\r\n" comes back as "Access is
// denied", ready to stand inside a longer line; a code without a message gives "error " and its
// number.
std::string system_message(unsigned long error) {
  char* text = nullptr;
  DWORD size = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                              nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string message = size > 0 ? std::string(text, size) : "error " + std::to_string(error);
  if (text != nullptr) LocalFree(text);
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' ')) {
    message.pop_back();
  }
  if (!message.empty() && message.back() == '.') message.pop_back();
  return message;
}

void set_failure_cleanup(void (*cleanup)()) { failure_cleanup = cleanup; }

void fail_on_handle(const char* what, unsigned long error) {
  if (failure_cleanup != nullptr) failure_cleanup();
  tell(std::string("scicalc: ") + what + " error: " + system_message(error) + "\n");
  // _Exit runs no destructors, so no sink tries to flush again on the way out; that is also why
  // the cleanup is called by hand.
  std::_Exit(1);
}

// A pipe whose other end has closed answers "broken" or "being closed"; one
// that Wine passes on from the host, "not connected".
bool reader_gone(unsigned long error) {
  return error == ERROR_BROKEN_PIPE || error == ERROR_NO_DATA || error == ERROR_PIPE_NOT_CONNECTED;
}

bool writer_gone(unsigned long error) {
  // ERROR_NO_DATA is absent here because on a read it means an empty non-blocking pipe, which
  // fill() waits out.
  return error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF || error == ERROR_PIPE_NOT_CONNECTED;
}

HandleSink::HandleSink(HANDLE handle, char* buffer, std::size_t size) : BlockSink(buffer, size), handle_(handle) {}

// A derived part is already destroyed by now, so a virtual call from here reaches
// HandleSink::send() and not ConsoleSink's override.
HandleSink::~HandleSink() { flush(); }

void HandleSink::send(const char* data, std::size_t size) {
  while (size > 0) {
    DWORD written = 0;
    if (!WriteFile(handle_, data, static_cast<DWORD>(size), &written, nullptr)) {
      const DWORD error = GetLastError();
      if (reader_gone(error)) {
        if (failure_cleanup != nullptr) failure_cleanup();
        std::_Exit(1);
      }
      fail_on_handle("write", error);
    }
    // A pipe in non-blocking mode takes nothing while it is full.
    if (written == 0) Sleep(1);
    // After a partial write the rest is tried again: 1000 of 4096 bytes taken leaves 3096.
    data += written;
    size -= written;
  }
}

HandleSource::HandleSource(HANDLE handle, console::Sink& before_wait, char* buffer, std::size_t size)
    : handle_(handle), before_wait_(before_wait), buffer_(buffer), size_(size) {
  next = buffer_;
  end = buffer_;
  DWORD mode = 0;
  console_ = GetConsoleMode(handle, &mode) != 0;
}

bool HandleSource::fill() {
  before_wait_.flush();
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(handle_, buffer_, static_cast<DWORD>(size_), &got, nullptr)) {
      const DWORD error = GetLastError();
      if (error == ERROR_NO_DATA) {  // a pipe in non-blocking mode, empty for now
        Sleep(1);
        continue;
      }
      // A console's read that Ctrl-C cut short: the handler ends the program.
      if (console_ && error == ERROR_OPERATION_ABORTED) await_ending_ctrl_c();
      if (!writer_gone(error) && !(console_ && error == ERROR_OPERATION_ABORTED)) fail_on_handle("read", error);
      got = 0;
    } else if (got == 0 && console_) {
      await_ending_ctrl_c();  // Ctrl-C, or Ctrl-Z at the start of a line
    }
    next = buffer_;
    end = buffer_ + got;
    return got > 0;
  }
}

}  // namespace platform
