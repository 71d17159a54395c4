// The program's standard handles as Windows gives them: bytes in and out
// exactly as on every platform, and every failure told, never passed off as
// success.
#include "platform/windows/handles.h"

#include <windows.h>

#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "process.h"
#include "transcript.h"

namespace {

// A session long enough to fill any pipe many times over.
std::string long_session() {
  std::string input;
  for (int i = 0; i < 20000; ++i) input += "19\n" + std::to_string(i) + "\n";
  return input + "-1\n";
}

// An anonymous pipe whose end for the program is inheritable.
struct Pipe {
  HANDLE read = nullptr;
  HANDLE write = nullptr;
  explicit Pipe(bool program_reads) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    CreatePipe(&read, &write, &inherit, 0);
    SetHandleInformation(program_reads ? write : read, HANDLE_FLAG_INHERIT, 0);
  }
};

}  // namespace

TEST(WindowsHandles, WhichErrorsMeanTheOtherEndHasGone) {
  struct Case {
    unsigned long error;
    bool on_write;  // the reader has gone: the program ends without a word
    bool on_read;   // the writer has gone: the end of the input
  } cases[] = {
      {ERROR_BROKEN_PIPE, true, true},          {ERROR_NO_DATA, true, false},
      {ERROR_PIPE_NOT_CONNECTED, true, true},   {ERROR_HANDLE_EOF, false, true},
      {ERROR_ACCESS_DENIED, false, false},      {ERROR_DISK_FULL, false, false},
      {ERROR_INVALID_HANDLE, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::reader_gone(c.error), c.on_write) << c.error;
    EXPECT_EQ(platform::writer_gone(c.error), c.on_read) << c.error;
  }
}

TEST(WindowsHandles, WritesExactlyTheDialogueWithLineFeedsOnly) {
  const std::string input = "2\n1\n0.1 0.2\n19\n0.25\n5\n20\n-1\n";
  Outcome run = run_on(input);
  EXPECT_EQ(run.ending.status, 0u);
  EXPECT_EQ(run.ending.err, "");
  EXPECT_EQ(run.out, run_session(input));
  EXPECT_EQ(run.out.find('\r'), std::string::npos);
  // Off a console nothing is cleared.
  EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
}

TEST(WindowsHandles, CarriageReturnsAndControlZAreOrdinaryInput) {
  struct Case {
    const char* name;
    std::string input;
    std::string same_as;  // what the input reads like
  } cases[] = {
      {"CR LF", "5\r\n4\r\n12\r\n5\r\nff\r\n-1\r\n", "5\n4\n12\n5\nff\n-1\n"},
      {"CR LF, no final line end", "19\r\n2\r\n-1", "19\n2\n-1"},
      // 0x1A is a byte like any other: not a number at the menu, read as 0.
      {"0x1A alone on a line", "5\n4\n\x1a\n5\n3\n-1\n", "5\n4\nx\n5\n3\n-1\n"},
      {"0x1A after a number", "5\n4\x1a\n-1\n", "5\n4 x\n-1\n"},
  };
  for (const Case& c : cases) {
    Outcome run = run_on(c.input);
    EXPECT_EQ(run.ending.status, 0u) << c.name;
    EXPECT_EQ(run.out, run_session(c.same_as)) << c.name;
  }
}

TEST(WindowsHandles, OutputThatCannotBeWrittenIsAnError) {
  HANDLE read_only = temporary_file("", GENERIC_READ);
  HANDLE invalid = INVALID_HANDLE_VALUE;
  struct Case {
    const char* name;
    HANDLE out;
    std::string message;
  } cases[] = {
      {"opened for reading", read_only, "scicalc: write error: " + platform::system_message(ERROR_ACCESS_DENIED) + "\n"},
      {"no handle", invalid, "scicalc: write error: " + platform::system_message(ERROR_INVALID_HANDLE) + "\n"},
  };
  for (const Case& c : cases) {
    HANDLE in = temporary_file("3\n2\n-1\n");
    Ending ending = run_program(in, c.out);
    CloseHandle(in);
    EXPECT_EQ(ending.status, 1u) << c.name;
    EXPECT_EQ(ending.err, c.message) << c.name;
  }
  CloseHandle(read_only);
}

TEST(WindowsHandles, InputThatCannotBeReadIsAnErrorNotAnEnd) {
  HANDLE write_only = temporary_file("5\n4\n-1\n", GENERIC_WRITE);
  HANDLE out = temporary_file("", GENERIC_READ | GENERIC_WRITE);
  Ending ending = run_program(write_only, out);
  EXPECT_EQ(ending.status, 1u);
  EXPECT_EQ(ending.err, "scicalc: read error: " + platform::system_message(ERROR_ACCESS_DENIED) + "\n");
  // What came before the failed read stands; no farewell follows it.
  EXPECT_EQ(file_contents(out), kBanner + kMenu);
  CloseHandle(write_only);
  CloseHandle(out);
}

TEST(WindowsHandles, AReaderThatLeavesEarlyEndsTheProgramWithoutAWord) {
  HANDLE in = temporary_file(long_session());
  Pipe out(false);
  std::thread reader([&] {
    char buffer[100];
    DWORD got = 0;
    ReadFile(out.read, buffer, sizeof buffer, &got, nullptr);
    CloseHandle(out.read);
  });
  Ending ending = run_program(in, out.write);
  reader.join();
  CloseHandle(out.write);
  CloseHandle(in);
  EXPECT_EQ(ending.status, 1u);
  EXPECT_EQ(ending.err, "");
}

TEST(WindowsHandles, AWriterThatLeavesIsTheEndOfTheInput) {
  Pipe in(true);
  HANDLE out = temporary_file("", GENERIC_READ | GENERIC_WRITE);
  std::thread writer([&] {
    DWORD written = 0;
    WriteFile(in.write, "5\n4\n", 4, &written, nullptr);
    CloseHandle(in.write);
  });
  Ending ending = run_program(in.read, out);
  writer.join();
  CloseHandle(in.read);
  EXPECT_EQ(ending.status, 0u);
  EXPECT_EQ(ending.err, "");
  EXPECT_EQ(file_contents(out), run_session("5\n4\n"));
  CloseHandle(out);
}

TEST(WindowsHandles, TheNullDeviceIsNoConsole) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE nul_in = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0,
                              nullptr);
  HANDLE out = temporary_file("", GENERIC_READ | GENERIC_WRITE);
  Ending ending = run_program(nul_in, out);
  EXPECT_EQ(ending.status, 0u);
  EXPECT_EQ(file_contents(out), kBanner + kMenu + kFarewell);
  CloseHandle(out);
  // Into NUL: written as into any file, nothing set up.
  HANDLE nul_out = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0,
                               nullptr);
  HANDLE in = temporary_file(long_session());
  ending = run_program(in, nul_out);
  EXPECT_EQ(ending.status, 0u);
  EXPECT_EQ(ending.err, "");
  CloseHandle(in);
  CloseHandle(nul_in);
  CloseHandle(nul_out);
}

TEST(WindowsHandles, NonBlockingPipesAreWaitedOn) {
  const std::string input = long_session();
  const std::string expected = run_session(input);
  DWORD no_wait = PIPE_READMODE_BYTE | PIPE_NOWAIT;

  // Input: a non-blocking pipe, empty until the banner and the menu have
  // come, then written in pieces.
  {
    Pipe in(true);
    Pipe out(false);
    ASSERT_TRUE(SetNamedPipeHandleState(in.read, &no_wait, nullptr, nullptr));
    Ending ending;
    std::thread program([&] { ending = run_program(in.read, out.write); });
    std::string written;
    const std::string before_input = kBanner + kMenu;
    while (written.size() < before_input.size()) {
      char buffer[4096];
      DWORD got = 0;
      ASSERT_TRUE(ReadFile(out.read, buffer, static_cast<DWORD>(before_input.size() - written.size()), &got, nullptr));
      written.append(buffer, got);
    }
    // The program has started: only its end of the input is left open, so
    // that writing fails should it end early.
    CloseHandle(in.read);
    std::thread reader([&] {
      char buffer[1 << 16];
      DWORD got = 0;
      while (ReadFile(out.read, buffer, sizeof buffer, &got, nullptr) && got > 0) written.append(buffer, got);
    });
    for (std::size_t at = 0; at < input.size(); at += 4096) {
      const std::string piece = input.substr(at, 4096);
      DWORD put = 0;
      if (!WriteFile(in.write, piece.data(), static_cast<DWORD>(piece.size()), &put, nullptr)) break;
    }
    CloseHandle(in.write);
    program.join();
    CloseHandle(out.write);  // the program's copy is gone: the reader meets the end
    reader.join();
    CloseHandle(out.read);
    EXPECT_EQ(ending.status, 0u);
    EXPECT_EQ(ending.err, "");
    EXPECT_TRUE(written == expected) << "got " << written.size() << " bytes of " << expected.size();
  }

  // Output: a non-blocking pipe whose reader starts once the program has
  // filled it.
  {
    HANDLE in = temporary_file(input);
    Pipe out(false);
    ASSERT_TRUE(SetNamedPipeHandleState(out.write, &no_wait, nullptr, nullptr));
    Ending ending;
    std::thread program([&] { ending = run_program(in, out.write); });
    DWORD queued = 0;
    for (int waited = 0; !(PeekNamedPipe(out.read, nullptr, 0, nullptr, &queued, nullptr) && queued > 0); ++waited) {
      ASSERT_LT(waited, 3000) << "the program wrote nothing in 30 s";
      Sleep(10);
    }
    Sleep(500);
    std::string written;
    std::thread reader([&] {
      char buffer[1 << 16];
      DWORD got = 0;
      while (ReadFile(out.read, buffer, sizeof buffer, &got, nullptr) && got > 0) written.append(buffer, got);
    });
    program.join();
    CloseHandle(out.write);
    reader.join();
    CloseHandle(in);
    CloseHandle(out.read);
    EXPECT_EQ(ending.status, 0u);
    EXPECT_EQ(ending.err, "");
    EXPECT_TRUE(written == expected) << "got " << written.size() << " bytes of " << expected.size();
  }
}
