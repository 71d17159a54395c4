#ifndef SCICALC_CONSOLE_EXTRACTION_H
#define SCICALC_CONSOLE_EXTRACTION_H

#include "console/channel.h"
#include "precision/extended.h"

namespace console {

// What a formatted extraction from a source did.
struct Extraction {
  bool number;  // a number was read (the stream's failbit stayed clear)
  bool ended;   // the input ended on the way (the stream's eofbit was set)
};

// One number read from the source as the C++ stream's formatted extraction
// reads it in the classic locale, leaving the source just past what it took:
// the rules every shape of input follows that the reads in place do not take.
// No stream is involved: a whole number is taken character by character, and
// a real by the same rules into a bounded text (console/decimal_token.h), so
// that a token of any length reads in a fixed amount of memory, to the same
// value, converted by the program's own reader (precision/decimal_reader.h).
Extraction extract_formatted(Source& source, int& value);
Extraction extract_formatted(Source& source, float& value);
Extraction extract_formatted(Source& source, double& value);
Extraction extract_formatted(Source& source, extended& value);

}  // namespace console

#endif
