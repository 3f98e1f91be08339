#include "unread_sections.h"

void MarkSectionsWindowsMisses(const ScriptPlaces& places, MediumReport* report) {
  for (SectionReport& section : report->sections) {
    if (section.keys.empty() || places.HeaderLine(section.name) != 0) continue;
    for (LanguageRun& run : section.runs) {
      for (KeyReport& key : run.keys) {
        KeyReport unread;
        unread.key = key.key;
        unread.fate = KeyFate::kSectionNotFound;
        key = std::move(unread);
      }
    }
  }
}
