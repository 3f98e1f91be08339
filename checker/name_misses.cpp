#include "name_misses.h"

#include <algorithm>

#include "member_name_misses.h"
#include "member_path_forms.h"
#include "platform_text.h"
#include "unzip_results.h"
#include "utf8_text.h"

namespace {

std::string ArchiveName(const std::string& archivePath) { return archivePath.substr(archivePath.rfind('\\') + 1); }

// The first length bytes of the name as the report shows them, in the ANSI
// code page.
std::string Shown(const StoredName& stored, std::size_t length) {
  const ComparedName name = NameComparedBy(stored);
  const std::string text(reinterpret_cast<const char*>(name.bytes), length);
  std::string ansi;
  if (name.utf8Form) AnsiOfUtf8(text, &ansi);
  return name.utf8Form ? ansi : text;
}

std::string Shown(const StoredName& stored) { return Shown(stored, NameComparedBy(stored).length); }

// The members' folder levels in front of what the ladder asks for, told once an
// archive and level.
void FindFolderLevel(const std::string& section, const AttemptRecord& attempt, const ShelvedArchive& archive,
                     const WantedName& wanted, std::vector<std::string>* told, std::vector<Finding>* findings) {
  const std::size_t first = FirstWithFoldersInFront(archive.names, wanted);
  if (first == archive.names.names.size()) return;
  const StoredName& stored = archive.names.names[first];
  const std::string name = Shown(stored);
  const std::string level = Shown(stored, FoldersInFront(stored, wanted));
  const std::string archiveName = ArchiveName(attempt.archivePath);
  if (std::find(told->begin(), told->end(), archiveName + "|" + level) != told->end()) return;
  told->push_back(archiveName + "|" + level);
  findings->push_back({Grade::kError, section, "", "",
                       archiveName + " holds " + name + " where the localiser asks for " + attempt.memberPath +
                           ": a folder level too many (" + level +
                           ") in front of the language folders, so no member below it is found and its first "
                           "folder is taken for a language; make the archive from inside that folder"});
}

// A member the entry means when its member path, read from a script saved as
// UTF-8, is taken as UTF-8; true when one was told.
bool FindEncodingMiss(const std::string& section, const KeyReport& key, const std::string& language,
                      const AttemptRecord& attempt, const ShelvedArchive& archive, std::vector<Finding>* findings) {
  if (!IsMultiByteUtf8(reinterpret_cast<const std::uint8_t*>(attempt.memberPath.data()), attempt.memberPath.size()))
    return false;
  std::string meantPath;
  const bool inAnsi = AnsiOfUtf8(attempt.memberPath, &meantPath);
  MemberPathForms meantForms;
  WantedName meant{nullptr, attempt.memberPath.c_str(), nullptr};
  if (inAnsi && meantForms.Convert(meantPath.c_str())) meant = meantForms.wanted();
  const std::size_t first = FirstMatching(archive.names, meant);
  if (first == archive.names.names.size()) return false;
  const StoredName& stored = archive.names.names[first];
  const std::string cure =
      inAnsi ? "the script is saved as UTF-8 and read in the ANSI code page; save it in the target's ANSI code "
               "page, or as UTF-16 LE with its mark"
             : "the name has characters the ANSI code page (" + std::to_string(AnsiCodePageNumber()) +
                   ") lacks, so no script can ask for it there; give the member and its key names in the "
                   "target's ANSI code page";
  // Even where a later attempt installs a file, it is not the copy the entry means.
  findings->push_back({Grade::kError, section, key.key, language,
                       ArchiveName(attempt.archivePath) + " holds " + Shown(stored) +
                           ", the member the entry means, but the localiser asks for " + attempt.memberPath + ": " +
                           cure});
  return true;
}

// A member whose name is stored decomposed (a base letter, then its combining
// marks), as macOS stores names: composed, it is the path asked for, but no
// path in the ANSI code page matches it as stored. True when one was told.
bool FindDecomposedName(const std::string& section, const KeyReport& key, const std::string& language,
                        const AttemptRecord& attempt, const ShelvedArchive& archive, const WantedName& wanted,
                        std::vector<Finding>* findings) {
  // Only the UTF-8 form of the path can match a name in UTF-8.
  const WantedName utf8Form{nullptr, wanted.utf8, nullptr};
  for (const std::uint32_t id : archive.composedIndex.Candidates(utf8Form)) {
    const std::string& composed = archive.composed.at(id);
    const StoredName composedName{kFlagUtf8Name, reinterpret_cast<const std::uint8_t*>(composed.data()),
                                  composed.size(), nullptr, 0};
    if (!StoredNameMatches(composedName, wanted)) continue;
    std::string shown;
    AnsiOfUtf8(composed, &shown);
    findings->push_back({Grade::kError, section, key.key, language,
                         ArchiveName(attempt.archivePath) + " holds " + shown +
                             " with its letters stored decomposed (a base letter and a combining mark, as macOS "
                             "stores names), which the localiser's path " +
                             attempt.memberPath +
                             " never matches; pack the archive where names are stored composed (on Windows or "
                             "Linux), or name the member in plain ASCII"});
    return true;
  }
  return false;
}

}  // namespace

void FindMemberNameMisses(const SectionReport& section, ArchiveShelf& archives, std::vector<Finding>* findings) {
  std::vector<std::string> levelsTold;
  for (const LanguageRun& run : section.runs) {
    for (const KeyReport& key : run.keys) {
      bool encodingTold = false;
      for (const AttemptRecord& attempt : key.attempts) {
        if (attempt.result != kMemberNotInArchive) continue;
        const ShelvedArchive* archive = archives.Of(attempt.archiveRead);
        MemberPathForms forms;
        if (archive == nullptr || !forms.Convert(attempt.memberPath.c_str())) continue;
        FindFolderLevel(section.name, attempt, *archive, forms.wanted(), &levelsTold, findings);
        // The first miss of a key tells the cure; the later ones repeat it.
        encodingTold =
            encodingTold || FindEncodingMiss(section.name, key, LanguageName(run), attempt, *archive, findings) ||
            FindDecomposedName(section.name, key, LanguageName(run), attempt, *archive, forms.wanted(), findings);
      }
    }
  }
}
