#include "script_encoding.h"

#include <cstdio>

#include "script_lines.h"
#include "utf16_text.h"
#include "utf8_text.h"

namespace {

const char kUtf8Mark[] = "\xEF\xBB\xBF";
const char kUtf16LittleEndianMark[] = "\xFF\xFE";
const char kUtf16BigEndianMark[] = "\xFE\xFF";

bool StartsWith(const std::string& text, const char* prefix) {
  return text.compare(0, std::string(prefix).size(), prefix) == 0;
}

bool IsAscii(const std::string& text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// Text an editor saved as UTF-8, by the unzip library's own rule for names.
bool ReadsAsUtf8(const std::string& text) {
  return IsMultiByteUtf8(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

Fact CodePageFact(const TextConversions& conversions) { return NumberFact(FactKey::kCodePage, conversions.codePage); }

// Each line whose UTF-8 bytes the localiser reads one by one in the ANSI code
// page, with the names it will use.
void FindUtf8Lines(const std::string& text, const TextConversions& conversions, std::vector<Finding>* findings) {
  for (const ScriptLine& line : LinesOf(text)) {
    if (IsAscii(line.text)) continue;
    const auto meant = [&](const std::string& read) {
      std::string ansi;
      conversions.fromUtf8(read, &ansi);
      return ansi;
    };
    std::vector<Fact> facts{CodePageFact(conversions)};
    if (line.header) {
      facts.push_back(TextFact(FactKey::kSectionMeant, meant(line.section)));
      facts.push_back(TextFact(FactKey::kSectionRead, line.section));
    } else {
      if (!IsAscii(line.key)) {
        facts.push_back(TextFact(FactKey::kKeyMeant, meant(line.key)));
        facts.push_back(TextFact(FactKey::kKeyRead, line.key));
      }
      if (!IsAscii(line.value)) {
        facts.push_back(TextFact(FactKey::kValueMeant, meant(line.value)));
        facts.push_back(TextFact(FactKey::kValueRead, line.value));
      }
    }
    Finding finding = MakeFinding(FindingCode::kSavedAsUtf8, line.section, line.key, std::move(facts));
    finding.line = line.number;
    findings->push_back(std::move(finding));
  }
}

// "U+6587 U+66F8": each character of the UTF-8 name that the code page does
// not convert back the same.
std::string CharactersLacked(const std::string& name, const TextConversions& conversions) {
  std::string lacked;
  for (std::size_t at = 0; at < name.size();) {
    const unsigned char lead = static_cast<unsigned char>(name[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const std::string character = name.substr(at, length);
    std::string ansi;
    if (!conversions.fromUtf8(character, &ansi)) {
      unsigned long code = length == 1 ? lead : lead & (0xFFu >> (length + 1));
      for (std::size_t i = 1; i < character.size(); ++i) code = (code << 6) | (character[i] & 0x3F);
      char written[16];
      std::snprintf(written, sizeof written, "U+%04lX", code);
      lacked += (lacked.empty() ? "" : " ") + std::string(written);
    }
    at += length;
  }
  return lacked;
}

// Each name of a UTF-16 script that the code page cannot hold: the profile
// functions hand the localiser another one.
void FindNamesBeyondCodePage(const std::string& text, const TextConversions& conversions,
                             std::vector<Finding>* findings) {
  for (const ScriptLine& line : LinesOf(text)) {
    // Windows parses the text as the script holds it and converts each name
    // and value on its way out (LinesAsRead).
    std::string section;
    std::string key;
    std::string value;
    const bool sectionSame = conversions.fromUtf8(line.section, &section);
    const bool keySame = conversions.fromUtf8(line.key, &key);
    const bool valueSame = conversions.fromUtf8(line.value, &value);
    if (line.header ? sectionSame : keySame && valueSame) continue;
    const Fact codePage = CodePageFact(conversions);
    Finding finding =
        line.header ? MakeFinding(FindingCode::kSectionBeyondCodePage, section, "",
                                  {codePage, TextFact(FactKey::kSectionRead, section),
                                   TextFact(FactKey::kCharacters, CharactersLacked(line.section, conversions))})
        : !keySame  ? MakeFinding(FindingCode::kKeyBeyondCodePage, section, key,
                                  {codePage, TextFact(FactKey::kKeyRead, key),
                                   TextFact(FactKey::kCharacters, CharactersLacked(line.key, conversions))})
                    : MakeFinding(FindingCode::kValueBeyondCodePage, section, key,
                                  {codePage, TextFact(FactKey::kValueRead, value)});
    finding.line = line.number;
    findings->push_back(std::move(finding));
  }
}

}  // namespace

ScriptEncoding EncodingOf(const std::string& bytes) {
  if (StartsWith(bytes, kUtf8Mark)) return ScriptEncoding::kUtf8Mark;
  if (StartsWith(bytes, kUtf16LittleEndianMark)) return ScriptEncoding::kUtf16LittleEndian;
  if (StartsWith(bytes, kUtf16BigEndianMark)) return ScriptEncoding::kUtf16BigEndian;
  return ReadsAsUtf8(bytes) ? ScriptEncoding::kUtf8WithoutMark : ScriptEncoding::kAnsi;
}

void FindEncodingProblems(const std::string& bytes, const TextConversions& conversions,
                          std::vector<Finding>* findings) {
  switch (EncodingOf(bytes)) {
    case ScriptEncoding::kAnsi:
      return;
    case ScriptEncoding::kUtf8WithoutMark:
      FindUtf8Lines(bytes, conversions, findings);
      return;
    case ScriptEncoding::kUtf16LittleEndian:
      FindNamesBeyondCodePage(Utf8OfUtf16LittleEndian(bytes.substr(2)), conversions, findings);
      return;
    case ScriptEncoding::kUtf16BigEndian:
      findings->push_back(MakeFinding(FindingCode::kUtf16BigEndian, "", "", {CodePageFact(conversions)}));
      return;
    case ScriptEncoding::kUtf8Mark:
      break;
  }
  // Windows reads the mark as the first line's first characters.
  const std::string text = bytes.substr(3);
  const std::string firstLine = bytes.substr(0, bytes.find_first_of("\r\n"));
  ScriptLine first;
  Finding mark = ParseLine(firstLine.substr(3), &first) && first.header
                     ? MakeFinding(FindingCode::kUtf8MarkBeforeSection, first.section, "",
                                   {TextFact(FactKey::kWritten, firstLine)})
                     : MakeFinding(FindingCode::kUtf8MarkBeforeOther, "", "", {TextFact(FactKey::kWritten, firstLine)});
  mark.line = 1;
  findings->push_back(std::move(mark));
  if (ReadsAsUtf8(text)) FindUtf8Lines(text, conversions, findings);
}
