// The network printer library's own kinds of copy into fixed buffers. Pure C++:
// no Windows header, so that they also build natively for sanitizers.
#pragma once

#include <cstddef>

#include "bounded_text.h"

// Copies a text held in a buffer of the same capacity, which always fits when
// it is terminated within that buffer, as the caller ensures. One that is not
// is no text: dst becomes empty.
template <std::size_t N>
void CopyWholeText(char (&dst)[N], const char (&text)[N]) {
  if (!CopyText(dst, text)) dst[0] = '\0';
}

// Copies as much of text as fits and terminates dst: only for texts that are
// shown and never used as a name.
template <std::size_t N>
void CopyTextForDisplay(char (&dst)[N], const char* text) {
  const std::size_t length = BoundedLength(text, N - 1);
  for (std::size_t i = 0; i < length; ++i) dst[i] = text[i];
  dst[length] = '\0';
}
