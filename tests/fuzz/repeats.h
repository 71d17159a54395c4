#ifndef SCICALC_TESTS_FUZZ_REPEATS_H
#define SCICALC_TESTS_FUZZ_REPEATS_H

#include <cstddef>
#include <string>
#include <string_view>

// Long runs from short inputs: the fuzzer's bytes may ask for a block of
// input to be typed many times over.
namespace fuzz {

// The byte that marks a repeat: kRepeat, one to six decimal digits N and
// kRepeat again type the text after them, up to the next kRepeat (taken
// too) or the end, N times. A kRepeat not followed so is typed as it is.
constexpr char kRepeat = '\x1d';

// What `bytes` types, the repeats written out; a repeat stops once the
// whole reaches `most` bytes.
std::string expand_repeats(std::string_view bytes, std::size_t most);

}  // namespace fuzz

#endif
