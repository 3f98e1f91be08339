#include "script_lines.h"

#include <initializer_list>
#include <utility>

#include "script_encoding.h"
#include "utf16_text.h"

namespace {

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The profile functions compare names without letter case.
std::string Folded(const std::string& text) {
  std::string folded = text;
  for (char& c : folded) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return folded;
}

std::string PlaceKey(const std::string& section, const std::string& key) {
  return Folded(section) + '\n' + Folded(key);
}

}  // namespace

bool ParseLine(const std::string& text, ScriptLine* line) {
  line->text = text;
  const std::string trimmed = Trimmed(text);
  const std::size_t close = trimmed.find(']');
  if (!trimmed.empty() && trimmed[0] == '[' && close != std::string::npos) {
    line->header = true;
    line->section = Trimmed(trimmed.substr(1, close - 1));
    return true;
  }
  const std::size_t equals = trimmed.find('=');
  if (trimmed.empty() || trimmed[0] == ';' || equals == std::string::npos) return false;
  line->key = Trimmed(trimmed.substr(0, equals));
  line->value = Trimmed(trimmed.substr(equals + 1));
  return true;
}

std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string lineText = text.substr(at, end - at);
    if (!lineText.empty() && lineText.back() == '\r') lineText.pop_back();
    at = end + 1;
    lines.push_back(lineText);
  }
  return lines;
}

std::vector<std::string> ScriptTextLines(const std::string& bytes) {
  switch (EncodingOf(bytes)) {
    case ScriptEncoding::kUtf16BigEndian:
      return {};
    case ScriptEncoding::kUtf16LittleEndian:
      return TextLines(Utf8OfUtf16LittleEndian(bytes.substr(2)));
    case ScriptEncoding::kAnsi:
    case ScriptEncoding::kUtf8WithoutMark:
    case ScriptEncoding::kUtf8Mark:
      break;
  }
  return TextLines(bytes);
}

std::vector<ScriptLine> LinesOf(const std::string& text) {
  std::vector<ScriptLine> lines;
  std::string section;
  bool inSection = false;
  std::size_t number = 0;
  for (const std::string& lineText : TextLines(text)) {
    ++number;
    ScriptLine line;
    if (!ParseLine(lineText, &line)) continue;
    line.number = number;
    if (line.header) {
      section = line.section;
      inSection = true;
    }
    if (!inSection) continue;
    line.section = section;
    lines.push_back(line);
  }
  return lines;
}

std::vector<ScriptLine> LinesAsRead(const std::string& bytes, const TextConversions& conversions) {
  switch (EncodingOf(bytes)) {
    case ScriptEncoding::kUtf16BigEndian:
      return {};
    case ScriptEncoding::kUtf16LittleEndian:
      break;
    case ScriptEncoding::kAnsi:
    case ScriptEncoding::kUtf8WithoutMark:
    case ScriptEncoding::kUtf8Mark:
      return LinesOf(bytes);
  }
  // Windows parses a UTF-16 script as it holds it and converts each name and
  // value on its way out: a character the code page fits to '=', '[', ']' or
  // ';' splits no line and starts no comment.
  std::vector<ScriptLine> read = LinesOf(Utf8OfUtf16LittleEndian(bytes.substr(2)));
  for (ScriptLine& line : read) {
    for (std::string* text : {&line.text, &line.section, &line.key, &line.value}) {
      std::string converted;
      conversions.fromUtf8(*text, &converted);
      *text = std::move(converted);
    }
  }
  return read;
}

ScriptPlaces::ScriptPlaces(const std::vector<ScriptLine>& lines) {
  for (const ScriptLine& line : lines) lines_.emplace(PlaceKey(line.section, line.header ? "" : line.key), line.number);
}

std::size_t ScriptPlaces::HeaderLine(const std::string& section) const { return KeyLine(section, ""); }

std::size_t ScriptPlaces::KeyLine(const std::string& section, const std::string& key) const {
  const auto found = lines_.find(PlaceKey(section, key));
  return found == lines_.end() ? 0 : found->second;
}
