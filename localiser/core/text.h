// Text helpers of the localiser. Pure C++: no Windows header, so that they also
// build natively for sanitizers and fuzzers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bounded_text.h"

// Every comma before the terminator becomes a terminator.
void SplitAtCommas(char* text);

// Applies SplitAtCommas to the text (of at most capacity - 1 characters) and points
// each of the count fields at its part; fields missing from a short text are "",
// and nothing past the text's terminator is read.
void SplitFields(char* text, std::size_t capacity, const char** fields, std::size_t count);

// Appends a backslash unless the path already ends in one; the caller's buffer
// has room for one more character.
void AppendBackslash(char* path);

// Leading white space, one optional sign, decimal digits; wraps modulo 2^32.
std::int32_t ParseDecimal(const char* text);

// Whether ParseDecimal reads the whole text: nothing follows the digits, and
// there is at least one.
bool IsWholeDecimal(const char* text);

// Case-insensitive comparison of ASCII letters only, as the script's markers need.
bool EqualsIgnoringCase(const char* a, const char* b);

bool Equals(const char* a, const char* b);

// Applies AppendBackslash when the buffer has room for it.
template <std::size_t N>
bool AppendBackslashTo(char (&path)[N]) {
  const std::size_t used = BoundedLength(path, N);
  if (used >= N) return false;
  if (used > 0 && path[used - 1] == '\\') return true;
  if (used + 1 >= N) return false;
  AppendBackslash(path);
  return true;
}

// folder, AppendBackslash, then name: the one way the localiser joins paths.
// On a misfit dst may hold a partial join and the result is false; the caller
// then uses no part of it.
template <std::size_t N>
bool JoinPath(char (&dst)[N], const char* folder, const char* name) {
  return CopyText(dst, folder) && AppendBackslashTo(dst) && AppendText(dst, name);
}
