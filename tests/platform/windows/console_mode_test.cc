// Whether a handle is a console, and how the console is cleared.
#include "platform/windows/console_mode.h"

#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "process.h"
#include "transcript.h"

TEST(WindowsConsoleMode, PipesFilesAndTheNullDeviceAreNoConsole) {
  HANDLE read = nullptr;
  HANDLE write = nullptr;
  ASSERT_TRUE(CreatePipe(&read, &write, nullptr, 0));
  HANDLE file = temporary_file("x");
  // NUL is a character device, as a console is: GetFileType cannot tell them apart.
  HANDLE nul = CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(nul, INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetFileType(nul), static_cast<DWORD>(FILE_TYPE_CHAR));
  for (HANDLE handle : {read, write, file, nul, INVALID_HANDLE_VALUE, HANDLE{nullptr}}) {
    EXPECT_FALSE(platform::is_console(handle));
  }
  for (HANDLE handle : {read, write, file, nul}) CloseHandle(handle);
}

TEST(WindowsConsoleMode, ClearsBySequencesWhereTakenAndByTheScreenBuffer) {
  platform::Clearing with_sequences = platform::clearing_for(true);
  EXPECT_EQ(std::string(with_sequences.text), "\x1b[H\x1b[2J\x1b[3J");
  EXPECT_EQ(with_sequences.call, &platform::clear_screen_buffer);
  platform::Clearing without = platform::clearing_for(false);
  EXPECT_EQ(std::string(without.text), "");
  EXPECT_EQ(without.call, &platform::clear_screen_buffer);
}
