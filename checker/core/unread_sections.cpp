#include "unread_sections.h"

#include <string>

#include "text.h"

namespace {

// The keys of the lines below the header on that line, up to the next header.
std::vector<std::string> KeysUnderHeader(const std::vector<ScriptLine>& lines, std::size_t headerLine) {
  std::vector<std::string> keys;
  bool under = false;
  for (const ScriptLine& line : lines) {
    if (line.header) {
      under = line.number == headerLine;
    } else if (under) {
      keys.push_back(line.key);
    }
  }
  return keys;
}

KeyReport UnreadKey(const std::string& key) {
  KeyReport unread;
  unread.key = key;
  unread.fate = KeyFate::kSectionNotFound;
  return unread;
}

}  // namespace

void MarkSectionsWindowsMisses(const ScriptPlaces& places, MediumReport* report) {
  for (SectionReport& section : report->sections) {
    if (section.keys.empty() || places.HeaderLine(section.name) != 0) continue;
    for (LanguageRun& run : section.runs) {
      for (KeyReport& key : run.keys) key = UnreadKey(key.key);
    }
  }
}

void MarkSectionsNoCallNames(const std::vector<ScriptLine>& lines, const std::vector<Finding>& findings,
                             MediumReport* report) {
  for (const Finding& finding : findings) {
    if (finding.code != FindingCode::kSectionBeyondCodePage) continue;
    const std::vector<std::string> keys = KeysUnderHeader(lines, finding.line);
    for (SectionReport& section : report->sections) {
      // A header written with the name as read gives the section keys of its own.
      if (!section.keys.empty() || !EqualsIgnoringCase(section.name.c_str(), finding.section.c_str())) continue;
      for (LanguageRun& run : section.runs) {
        if (!run.keys.empty()) continue;
        for (const std::string& key : keys) run.keys.push_back(UnreadKey(key));
      }
    }
  }
}
