#include "script_encoding.h"

#include <algorithm>
#include <cstdio>

#include "entry_fields.h"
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
// page, with the names it will use; none of the lines before firstRead, which
// Windows never reads.
void FindUtf8Lines(const std::string& text, const TextConversions& conversions, std::size_t firstRead,
                   std::vector<Finding>* findings) {
  for (const ScriptLine& line : LinesOf(text)) {
    if (line.number < firstRead || IsAscii(line.text)) continue;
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
// not convert back the same, once.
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
      if ((" " + lacked + " ").find(" " + std::string(written) + " ") == std::string::npos)
        lacked += (lacked.empty() ? "" : " ") + std::string(written);
    }
    at += length;
  }
  return lacked;
}

std::size_t FieldCount(const std::string& value) {
  return static_cast<std::size_t>(std::count(value.begin(), value.end(), ',')) + 1;
}

// The fields by which the localiser finds the file and puts it.
bool NamesTheFile(const char* FileEntry::*field) {
  return field == &FileEntry::archiveName || field == &FileEntry::alternativeArchiveName ||
         field == &FileEntry::subFolder || field == &FileEntry::fallbackFolder ||
         field == &FileEntry::destinationKeyword;
}

// The fields of the value (UTF-8 as written, ANSI as read) whose text the code
// page changes; where a character became a comma, every field from there on.
std::vector<const EntryField*> FieldsChanged(const std::string& written, const std::string& read,
                                             const TextConversions& conversions) {
  std::vector<char> writtenText(written.begin(), written.end());
  std::vector<char> readText(read.begin(), read.end());
  writtenText.push_back('\0');
  readText.push_back('\0');
  const FileEntry writtenEntry = SplitFileEntry(writtenText.data(), writtenText.size());
  const FileEntry readEntry = SplitFileEntry(readText.data(), readText.size());
  const bool moved = FieldCount(written) != FieldCount(read);
  std::vector<const EntryField*> changed;
  bool fromHere = false;
  for (const EntryField& field : kEntryFields) {
    std::string converted;
    const bool same =
        conversions.fromUtf8(writtenEntry.*field.value, &converted) && converted == readEntry.*field.value;
    fromHere = fromHere || (moved && !same);
    if (!same || fromHere) changed.push_back(&field);
  }
  return changed;
}

Finding ValueBeyondCodePage(const std::string& section, const ScriptLine& written, const ScriptLine& read,
                            const TextConversions& conversions) {
  std::string fields;
  bool names = false;
  for (const EntryField* field : FieldsChanged(written.value, read.value, conversions)) {
    fields += (fields.empty() ? "" : ", ") + std::string(field->name);
    names = names || NamesTheFile(field->value);
  }
  std::vector<Fact> facts{CodePageFact(conversions), TextFact(FactKey::kField, fields),
                          TextFact(FactKey::kCharacters, CharactersLacked(written.value, conversions)),
                          TextFact(FactKey::kValueRead, read.value)};
  // A character read as a comma moves the fields after it: the count as
  // written is the entry's.
  if (FieldCount(written.value) != FieldCount(read.value))
    facts.push_back(NumberFact(FactKey::kCount, static_cast<long long>(FieldCount(written.value))));
  return MakeFinding(names ? FindingCode::kNameBeyondCodePage : FindingCode::kValueBeyondCodePage, section, read.key,
                     std::move(facts));
}

// Each name of a UTF-16 script that the code page cannot hold: the profile
// functions hand the localiser another one.
void FindNamesBeyondCodePage(const std::string& text, const TextConversions& conversions,
                             std::vector<Finding>* findings) {
  for (const ScriptLine& line : LinesOf(text)) {
    // Windows parses the text as the script holds it and converts each name
    // and value on its way out (LinesAsRead).
    ScriptLine read = line;
    const bool sectionSame = conversions.fromUtf8(line.section, &read.section);
    const bool keySame = conversions.fromUtf8(line.key, &read.key);
    const bool valueSame = conversions.fromUtf8(line.value, &read.value);
    if (line.header ? sectionSame : keySame && valueSame) continue;
    const Fact codePage = CodePageFact(conversions);
    Finding finding =
        line.header ? MakeFinding(FindingCode::kSectionBeyondCodePage, read.section, "",
                                  {codePage, TextFact(FactKey::kSectionRead, read.section),
                                   TextFact(FactKey::kCharacters, CharactersLacked(line.section, conversions))})
        : !keySame  ? MakeFinding(FindingCode::kKeyBeyondCodePage, read.section, read.key,
                                  {codePage, TextFact(FactKey::kKeyRead, read.key),
                                   TextFact(FactKey::kCharacters, CharactersLacked(line.key, conversions))})
                    : ValueBeyondCodePage(read.section, line, read, conversions);
    finding.line = line.number;
    findings->push_back(std::move(finding));
  }
}

// The line of the text's second header, past every line if it has none.
std::size_t SecondHeaderLine(const std::string& text) {
  bool first = true;
  for (const ScriptLine& line : LinesOf(text)) {
    if (!line.header) continue;
    if (!first) return line.number;
    first = false;
  }
  return static_cast<std::size_t>(-1);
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
      FindUtf8Lines(bytes, conversions, 1, findings);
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
  const bool hidesSection = ParseLine(firstLine.substr(3), &first) && first.header;
  Finding mark = hidesSection
                     ? MakeFinding(FindingCode::kUtf8MarkBeforeSection, first.section, "",
                                   {TextFact(FactKey::kWritten, firstLine)})
                     : MakeFinding(FindingCode::kUtf8MarkBeforeOther, "", "", {TextFact(FactKey::kWritten, firstLine)});
  mark.line = 1;
  findings->push_back(std::move(mark));
  // Windows never reads the hidden header's lines, so how it would read their
  // UTF-8 is no consequence: the mark's finding says what becomes of them.
  if (ReadsAsUtf8(text)) FindUtf8Lines(text, conversions, hidesSection ? SecondHeaderLine(text) : 1, findings);
}
