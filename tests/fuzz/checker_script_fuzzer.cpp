// Any bytes as the checker's script and as the texts its reports carry, in a
// code page with and without Windows' best fit: the lines it reads (a UTF-16
// script's as Windows parses it) and where it places them, the findings of
// the bytes' encoding, the names of a UTF-16 script as held, and the three
// ways the reports write a text. UTF-16 is checked by encoding the UTF-8 back;
// a JSON string by reading it back with a strict reader; the terminal's
// escapes byte by byte against the text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "checker_script_text.h"
#include "checker_text_stand_ins.h"
#include "control_characters.h"
#include "json_reader.h"
#include "json_text.h"
#include "names_as_held.h"
#include "script_encoding.h"
#include "script_lines.h"
#include "utf16_text.h"

namespace {

// The platform's conversions, plain and with Windows' best fit.
const TextConversions kConversions[] = {Latin1Conversions(), BestFitLatin1Conversions()};

std::uint32_t UnitAt(const std::string& bytes, std::size_t i) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
}

bool IsHighSurrogate(std::uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(std::uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The code units of well-formed UTF-8 text.
std::vector<std::uint32_t> Utf16UnitsOf(const std::string& utf8) {
  std::vector<std::uint32_t> units;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    std::uint32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) code = code << 6 | (static_cast<unsigned char>(utf8[at + i]) & 0x3F);
    if (code >= 0x10000) {
      units.push_back(0xD800 + ((code - 0x10000) >> 10));
      units.push_back(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      units.push_back(code);
    }
    at += length;
  }
  return units;
}

// Every unit comes back, but an unpaired surrogate as U+FFFD.
void CheckUtf16(const std::string& bytes) {
  const std::string utf8 = Utf8OfUtf16LittleEndian(bytes);
  Require(IsWellFormedUtf8(utf8), "UTF-16 made into text that is no UTF-8", utf8);
  std::vector<std::uint32_t> expected;
  const std::size_t count = bytes.size() / 2;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t unit = UnitAt(bytes, 2 * i);
    const bool pairedHigh = IsHighSurrogate(unit) && i + 1 < count && IsLowSurrogate(UnitAt(bytes, 2 * i + 2));
    const bool pairedLow = IsLowSurrogate(unit) && i > 0 && IsHighSurrogate(UnitAt(bytes, 2 * i - 2)) &&
                           !expected.empty() && expected.back() == UnitAt(bytes, 2 * i - 2);
    const bool lone = (IsHighSurrogate(unit) && !pairedHigh) || (IsLowSurrogate(unit) && !pairedLow);
    expected.push_back(lone ? 0xFFFD : unit);
  }
  Require(Utf16UnitsOf(utf8) == expected, "UTF-16 not made into the same characters");
}

void CheckJsonText(const std::string& text) {
  const std::string json = JsonText(text);
  const bool utf8 = IsWellFormedUtf8(text);
  for (std::size_t at = 0; at < json.size(); ++at) {
    const auto code = static_cast<unsigned char>(json[at]);
    Require(code >= 0x20, "a control character raw in a JSON string", json);
    const auto next = at + 1 < json.size() ? static_cast<unsigned char>(json[at + 1]) : 0;
    // Text that is no UTF-8 keeps its bytes: only a whole C1 character is one.
    if (utf8) Require(!(code == 0xC2 && next >= 0x80 && next <= 0x9F), "a C1 control raw", json);
  }
  if (!utf8) return;
  JsonValue value;
  std::string problem;
  Require(JsonReader(json).Read(&value, &problem), "a JSON string that does not read", problem + "\n" + json);
  Require(value.kind == JsonValue::Kind::kString && value.text == text, "a JSON string that reads as another text",
          json);
}

// Each byte kept where it is, each control character as \x and its two digits.
void CheckTerminalText(const std::string& text) {
  static const char kDigits[] = "0123456789abcdef";
  const std::string shown = ControlCharactersEscaped(text);
  std::size_t at = 0;
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 0x20 && code != 0x7F) {
      Require(at < shown.size() && shown[at] == c, "a character not shown as it is", shown);
      ++at;
      continue;
    }
    const std::string escape = std::string("\\x") + kDigits[code >> 4] + kDigits[code & 0xF];
    Require(shown.compare(at, 4, escape) == 0, "a control character not shown as its escape", shown);
    at += 4;
  }
  Require(at == shown.size(), "more shown than the text holds", shown);
}

bool HasBlankAtAnEnd(const std::string& text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  return !text.empty() && (blank(text.front()) || blank(text.back()));
}

// A UTF-16 script's lines as Windows reads them: each line the script holds,
// parsed as it is, with its names and value in the code page.
void CheckUtf16Lines(const std::string& bytes, const TextConversions& conversions,
                     const std::vector<ScriptLine>& lines) {
  if (EncodingOf(bytes) != ScriptEncoding::kUtf16LittleEndian) return;
  const std::vector<ScriptLine> held = LinesOf(Utf8OfUtf16LittleEndian(bytes.substr(2)));
  Require(held.size() == lines.size(), "a UTF-16 script read with other lines than it holds");
  const auto inCodePage = [&conversions](const std::string& text) {
    std::string ansi;
    conversions.fromUtf8(text, &ansi);
    return ansi;
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const ScriptLine& line = lines[i];
    const ScriptLine& as = held[i];
    if (line.number != as.number || line.header != as.header || line.section != inCodePage(as.section) ||
        line.key != inCodePage(as.key) || line.value != inCodePage(as.value))
      Broken("a UTF-16 script's line read otherwise than Windows reads it",
             "line " + std::to_string(as.number) + ": [" + line.section + "] " + line.key + "=" + line.value);
  }
}

// The lines in order within the script, each section and key placed on its
// first line.
void CheckLines(const std::string& bytes, const std::vector<ScriptLine>& lines) {
  const bool utf16 = EncodingOf(bytes) == ScriptEncoding::kUtf16LittleEndian;
  const std::size_t count = ScriptLineCount(bytes);
  const ScriptPlaces places(lines);
  std::size_t last = 0;
  for (const ScriptLine& line : lines) {
    const std::string where = "line " + std::to_string(line.number) + " of " + std::to_string(count);
    Require(line.number > last && line.number <= count, "a line out of order or past the script", where);
    last = line.number;
    for (const std::string* text : {&line.text, &line.section, &line.key, &line.value})
      Require(text->find('\n') == std::string::npos, "a line break inside a line", where);
    Require(!HasBlankAtAnEnd(line.section) && !HasBlankAtAnEnd(line.key) && !HasBlankAtAnEnd(line.value),
            "a name or value with a blank at an end", where);
    // A UTF-16 script's names may hold what the code page fits to ']' or '='.
    Require(utf16 || (line.header ? line.key.empty() && line.section.find(']') == std::string::npos
                                  : line.key.find('=') == std::string::npos),
            "a header with a key or ']' in its name, or a key with '='", where);
    const std::size_t placed = line.header ? places.HeaderLine(line.section) : places.KeyLine(line.section, line.key);
    Require(placed != 0 && placed <= line.number, "a section or key placed after its line", where);
  }
}

void CheckEncodingFindings(const std::string& bytes, const TextConversions& conversions) {
  std::vector<Finding> findings;
  FindEncodingProblems(bytes, conversions, &findings);
  const std::size_t count = ScriptLineCount(bytes);
  for (const Finding& finding : findings) {
    Require(finding.line <= count, "a finding past the script's last line", DefinitionOf(finding.code).id);
    Require(finding.grade == DefinitionOf(finding.code).grade, "a finding with another grade than its code's");
  }
}

// Each name shown is the one read, or one the code page turns into it.
void CheckNamesAsHeld(const std::string& bytes, const TextConversions& conversions,
                      const std::vector<ScriptLine>& lines) {
  MediumReport report;
  SectionReport* section = nullptr;
  for (const ScriptLine& line : lines) {
    if (line.header) {
      report.sections.push_back({line.section, {}});
      section = &report.sections.back();
    } else if (section != nullptr) {
      if (section->runs.empty()) section->runs.push_back({"eng", {}});
      KeyReport key;
      key.key = line.key;
      section->runs[0].keys.push_back(key);
    }
  }
  RewriteTexts(&report, Utf8OfLatin1);
  MediumReport shown = report;
  NamesAsHeld(bytes, conversions, Utf8OfLatin1).Show(&shown);
  const auto check = [&conversions](const std::string& read, const std::string& held) {
    Require(IsWellFormedUtf8(held), "a name shown that is no UTF-8", held);
    std::string ansi;
    conversions.fromUtf8(held, &ansi);
    Require(held == read || Utf8OfLatin1(ansi) == read, "a name shown that the code page does not read as read",
            read + " shown as " + held);
  };
  for (std::size_t s = 0; s < report.sections.size(); ++s) {
    check(report.sections[s].name, shown.sections[s].name);
    for (std::size_t r = 0; r < report.sections[s].runs.size(); ++r) {
      const std::vector<KeyReport>& keys = report.sections[s].runs[r].keys;
      for (std::size_t k = 0; k < keys.size(); ++k) check(keys[k].key, shown.sections[s].runs[r].keys[k].key);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  CheckUtf16(bytes);
  CheckJsonText(bytes);
  CheckTerminalText(bytes);
  for (const TextConversions& conversions : kConversions) {
    const std::vector<ScriptLine> lines = LinesAsRead(bytes, conversions);
    CheckUtf16Lines(bytes, conversions, lines);
    CheckLines(bytes, lines);
    CheckEncodingFindings(bytes, conversions);
    CheckNamesAsHeld(bytes, conversions, lines);
  }
  return 0;
}
