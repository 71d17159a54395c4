// Menu item 12 as a process of limited address space: a length typed as two
// thousand million reserves nothing for digits that never come.
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

TEST(Item12NumberBases, HugeLengthRunsInALimitedAddressSpace) {
#ifndef __SANITIZE_ADDRESS__
  // 256 MiB of address space (1 GiB under an emulator, which needs room of
  // its own): storage sized from the length would fail to allocate and abort.
  const std::string limit = SCICALC_RUNNER[0] == '\0' ? "262144" : "1048576";
  std::string command = "printf '12\\n2\\n2000000000\\n1 0 1\\n' | sh -c 'ulimit -v " + limit +
                        " && exec " SCICALC_RUNNER " \"$0\"' '" SCICALC_BINARY "' >/dev/null 2>&1";
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
#endif
}
