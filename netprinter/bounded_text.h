// Text copies into fixed buffers of the network printer library. Pure C++: no
// Windows header, so that they also build natively for sanitizers.
#pragma once

#include <cstddef>

// Length of text, reading at most limit characters (limit when no terminator
// comes first).
std::size_t BoundedLength(const char* text, std::size_t limit);

// Copies text into dst when it fits with its terminator; otherwise dst is left
// unchanged and the result is false: a name cut short would name something else.
template <std::size_t N>
bool CopyText(char (&dst)[N], const char* text) {
  const std::size_t length = BoundedLength(text, N);
  if (length >= N) return false;
  for (std::size_t i = 0; i <= length; ++i) dst[i] = text[i];
  return true;
}

// True when text and its terminator fit into N characters.
template <std::size_t N>
bool Fits(const char* text) {
  return BoundedLength(text, N) < N;
}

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
