/*
 * Extracts one extended value: the sentry skips blanks, DecimalToken takes characters until one
 * cannot continue the number, and its text is converted, with the outcome gathered in a local
 * state.
 */
#include "console/extended_input.h"

#if defined(SCICALC_PORTABLE_EXTENDED) && SCICALC_PORTABLE_EXTENDED

#include <iterator>

#include "console/decimal_token.h"

std::istream& operator>>(std::istream& in, extended& value) {
  std::istream::sentry sentry(in, false);
  if (sentry) {
    std::ios_base::iostate state = std::ios_base::goodbit;
    try {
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
    } catch (...) {
      in.setstate(std::ios_base::badbit);
    }
    // Set outside the try, so an exception that setstate throws under the stream's exception mask
    // reaches the caller instead of being caught above as badbit.
    if (state != std::ios_base::goodbit) in.setstate(state);
  }
  return in;
}

#endif
