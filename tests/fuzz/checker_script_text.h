// What the checker's fuzzers share: a broken invariant ends the run loudly, and
// the script's lines are counted and read here as an editor counts them and as
// Windows reads them, apart from the checker's own reading of the script.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "script_encoding.h"
#include "script_lines.h"
#include "text_conversions.h"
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

// The headers and key lines as Windows reads them: a UTF-16 script is parsed as
// it is, and each name and value is converted into the code page as the
// profile functions hand it out; any other script is parsed as its bytes.
inline std::vector<ScriptLine> LinesAsWindowsReadsThem(const std::string& bytes, const TextConversions& conversions) {
  if (EncodingOf(bytes) != ScriptEncoding::kUtf16LittleEndian) return LinesAsRead(bytes, conversions);
  std::vector<ScriptLine> lines = LinesOf(Utf8OfUtf16LittleEndian(bytes.substr(2)));
  for (ScriptLine& line : lines) {
    for (std::string* text : {&line.text, &line.section, &line.key, &line.value}) {
      std::string ansi;
      conversions.fromUtf8(*text, &ansi);
      *text = ansi;
    }
  }
  return lines;
}
