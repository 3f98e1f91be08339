// What the checker's fuzzers share: a broken invariant ends the run loudly, and
// the script's lines are counted here as an editor counts them, apart from the
// checker's own reading of the script.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "script_encoding.h"
#include "utf16_text.h"

[[noreturn]] inline void Broken(const char* what, const std::string& detail) {
  std::fprintf(stderr, "checker invariant broken: %s\n%s\n", what, detail.c_str());
  std::abort();
}

// The detail is made into text only when the invariant is broken: the checks
// run over every byte of a report.
inline void Require(bool holds, const char* what, const char* detail = "") {
  if (!holds) Broken(what, detail);
}
inline void Require(bool holds, const char* what, const std::string& detail) {
  if (!holds) Broken(what, detail);
}

// The script's lines: every line break ends one, and the text after the last
// break is one more. A UTF-16 script's are counted in its characters.
inline std::size_t ScriptLineCount(const std::string& bytes) {
  const std::string text =
      EncodingOf(bytes) == ScriptEncoding::kUtf16LittleEndian ? Utf8OfUtf16LittleEndian(bytes.substr(2)) : bytes;
  std::size_t count = 1;
  for (const char c : text) count += c == '\n' ? 1 : 0;
  return count;
}
