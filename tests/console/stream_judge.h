#ifndef SCICALC_TESTS_CONSOLE_STREAM_JUDGE_H
#define SCICALC_TESTS_CONSOLE_STREAM_JUDGE_H

#include <gtest/gtest.h>

// The console's reads are judged by the C++ library's formatted extraction,
// as GNU's library does it. LLVM's (the WebAssembly build's) takes the letters
// of hexadecimal floating point into a decimal token and then fails it ("12x0",
// "1e5e"), so there the judge itself is wrong; those builds define this 0, and
// the console's reads are held to the native build's by the comparison of
// the two builds' dialogues instead.
#ifndef SCICALC_STREAMS_JUDGE_READS
#define SCICALC_STREAMS_JUDGE_READS 1
#endif

#define SKIP_WITHOUT_STREAM_JUDGE()                                                        \
  do {                                                                                     \
    if (!SCICALC_STREAMS_JUDGE_READS) GTEST_SKIP() << "this C++ library's extraction reads decimals otherwise"; \
  } while (0)

#endif
