/*
 * Maps each section name and key of a UTF-16 script, as its lossy ANSI conversion reads back in
 * UTF-8, to the text the script holds, and Show rewrites a Unicode report's names through that
 * map.
 */
#include "names_as_held.h"

#include "script_encoding.h"
#include "script_lines.h"
#include "utf16_text.h"

NamesAsHeld::NamesAsHeld(const std::string& scriptBytes, const TextConversions& conversions,
                         std::string (*utf8OfAnsi)(const std::string& ansi)) {
  if (EncodingOf(scriptBytes) != ScriptEncoding::kUtf16LittleEndian) return;
  for (const ScriptLine& line : LinesOf(Utf8OfUtf16LittleEndian(scriptBytes.substr(2))))
    Note(line.header ? line.section : line.key, conversions, utf8OfAnsi);
}

void NamesAsHeld::Note(const std::string& held, const TextConversions& conversions,
                       std::string (*utf8OfAnsi)(const std::string& ansi)) {
  std::string read;
  // A name the code page converts holds as written and needs no entry; only failing conversions
  // are noted.
  if (conversions.fromUtf8(held, &read)) return;
  const std::string readUtf8 = utf8OfAnsi(read);
  const auto known = held_.emplace(readUtf8, held).first;
  // emplace keeps the first held text, so a second, different one read alike marks the name
  // ambiguous and Held leaves it as read.
  if (known->second != held) ambiguous_.insert(readUtf8);
}

const std::string& NamesAsHeld::Held(const std::string& read) const {
  const auto found = held_.find(read);
  return found == held_.end() || ambiguous_.count(read) != 0 ? read : found->second;
}

void NamesAsHeld::Show(MediumReport* unicode) const {
  if (held_.empty()) return;
  for (SectionReport& section : unicode->sections) {
    section.name = Held(section.name);
    for (std::string& key : section.keys) key = Held(key);
    for (LanguageRun& run : section.runs) {
      for (KeyReport& key : run.keys) key.key = Held(key.key);
    }
  }
  for (Finding& finding : unicode->findings) {
    finding.section = Held(finding.section);
    finding.key = Held(finding.key);
  }
}
