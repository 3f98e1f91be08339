// Copying and appending into fixed buffers whose capacity is part of the type. A
// text that does not fit whole is refused, never cut: a cut path or name would
// name something else. Pure C++, shared by every library of the house.
#pragma once

#include <cstddef>

// Length of text, reading at most limit characters (limit when no terminator
// comes first).
inline std::size_t BoundedLength(const char* text, std::size_t limit) {
  std::size_t length = 0;
  while (length < limit && text[length] != '\0') ++length;
  return length;
}

// True when text and its terminator fit into N characters.
template <std::size_t N>
bool Fits(const char* text) {
  return BoundedLength(text, N) < N;
}

// Copies src into dst when it fits with its terminator; otherwise dst is left
// unchanged and the result is false.
template <std::size_t N>
bool CopyText(char (&dst)[N], const char* src) {
  const std::size_t length = BoundedLength(src, N);
  if (length >= N) return false;
  for (std::size_t i = 0; i <= length; ++i) dst[i] = src[i];
  return true;
}

// Appends src to the text in dst when the whole fits; otherwise dst is unchanged
// and the result is false.
template <std::size_t N>
bool AppendText(char (&dst)[N], const char* src) {
  const std::size_t used = BoundedLength(dst, N);
  if (used >= N) return false;
  const std::size_t length = BoundedLength(src, N - used);
  if (used + length >= N) return false;
  for (std::size_t i = 0; i <= length; ++i) dst[used + i] = src[i];
  return true;
}
