// The script's lines as the profile functions split them, numbered as an
// editor numbers them, and the line each finding's section or key stands on.
// Pure C++, no Windows header.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "text_conversions.h"

// A section header or a key line of the script.
struct ScriptLine {
  std::size_t number = 0;  // counted from 1
  std::string text;        // without its line break
  bool header = false;
  std::string section;  // the header's name, or the section the line is in
  std::string key;      // "" for a header
  std::string value;
};

// A section header or a key line; false for a comment, a blank line or other
// text, which the profile functions pass over.
bool ParseLine(const std::string& text, ScriptLine* line);

// Every line of the text, comments and blank lines too, without its line break:
// line n of the script is [n - 1].
std::vector<std::string> TextLines(const std::string& text);

// Every line of the script's bytes as TextLines, a UTF-16 LE script's in UTF-8;
// none for a script Windows finds no section in (UTF-16 big-endian).
std::vector<std::string> ScriptTextLines(const std::string& bytes);

// The headers and the key lines inside a section of the text.
std::vector<ScriptLine> LinesOf(const std::string& text);

// The lines of the script's bytes with the names the localiser reads: in the
// ANSI code page, a UTF-16 LE script's parsed as it is, then its names and
// values converted. None for a script Windows finds no section in (UTF-16
// big-endian).
std::vector<ScriptLine> LinesAsRead(const std::string& bytes, const TextConversions& conversions);

// Where the sections and keys stand: the first header of a section, and a
// key's first line in it, compared as the profile functions compare names.
class ScriptPlaces {
 public:
  explicit ScriptPlaces(const std::vector<ScriptLine>& lines);
  // 0 when the script has no such line.
  std::size_t HeaderLine(const std::string& section) const;
  std::size_t KeyLine(const std::string& section, const std::string& key) const;

 private:
  std::map<std::string, std::size_t> lines_;
};
