#include "console/extended_input.h"

#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED

#include <iterator>

#include "console/decimal_token.h"

namespace {

// The token's characters taken from `in` and read into `value`; the state
// that the read leaves.
std::ios_base::iostate read_token(std::istream& in, extended& value) {
  std::ios_base::iostate state = std::ios_base::goodbit;
  // The characters are those num_get takes for floating point; the
  // token keeps them in bounded form, however many there are.
  console::DecimalToken token;
  std::istreambuf_iterator<char> at(in), end;
  while (at != end && token.take(*at)) ++at;
  if (!token.complete()) {
    value = 0;
    state = std::ios_base::failbit;
  } else {
    value = extended::from_decimal(token.text());
    if (value.is_infinite()) {
      value = value.is_negative() ? -extended::largest() : extended::largest();
      state = std::ios_base::failbit;
    }
  }
  if (at == end) state |= std::ios_base::eofbit;
  return state;
}

}  // namespace

std::istream& operator>>(std::istream& in, extended& value) {
  std::istream::sentry sentry(in, false);
  if (sentry) {
    std::ios_base::iostate state = std::ios_base::goodbit;
#if defined(__cpp_exceptions)
    // What the stream's buffer throws marks the stream bad, as num_get does.
    try {
      state = read_token(in, value);
    } catch (...) {
      in.setstate(std::ios_base::badbit);
    }
#else
    state = read_token(in, value);
#endif
    if (state != std::ios_base::goodbit) in.setstate(state);
  }
  return in;
}

#endif
