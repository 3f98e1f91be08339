#include "member_name_misses.h"

#include <algorithm>

#include "checker_paths.h"
#include "near_names.h"
#include "text.h"
#include "unzip_results.h"
#include "utf8_text.h"

namespace {

// The first length bytes of the name as the report shows them, in the ANSI
// code page.
std::string Shown(const StoredName& stored, std::size_t length, const TextConversions& conversions) {
  const ComparedName name = NameComparedBy(stored);
  const std::string text(reinterpret_cast<const char*>(name.bytes), length);
  // A listing of thousands asks the platform only about the names beyond ASCII.
  if (!name.utf8Form || IsAscii(text)) return text;
  std::string ansi;
  conversions.fromUtf8(text, &ansi);
  return ansi;
}

std::string Shown(const StoredName& stored, const TextConversions& conversions) {
  return Shown(stored, NameComparedBy(stored).length, conversions);
}

// The members' folder levels in front of what the ladder asks for, told once an
// archive and level.
void FindFolderLevel(const std::string& section, const AttemptRecord& attempt, const ArchiveListing& archive,
                     const WantedName& wanted, const TextConversions& conversions, std::vector<std::string>* told,
                     std::vector<Finding>* findings) {
  for (const std::uint32_t id : archive.tails.Candidates(wanted)) {
    const StoredName stored = StoredOf(archive.names[id]);
    const std::size_t inFront = FoldersInFront(stored, wanted);
    if (inFront == 0) continue;
    const std::string level = Shown(stored, inFront, conversions);
    const std::string archiveName = LastComponent(attempt.archivePath);
    if (std::find(told->begin(), told->end(), archiveName + "|" + level) != told->end()) return;
    told->push_back(archiveName + "|" + level);
    findings->push_back(MakeFinding(
        FindingCode::kFolderLevelTooMany, section, "",
        {TextFact(FactKey::kArchive, archiveName), TextFact(FactKey::kStoredName, Shown(stored, conversions)),
         TextFact(FactKey::kMember, attempt.memberPath), TextFact(FactKey::kFolderLevel, level)}));
    return;
  }
}

// A member the entry means when its member path, read from a script saved as
// UTF-8, is taken as UTF-8; true when one was told.
bool FindEncodingMiss(const std::string& section, const KeyReport& key, const std::string& language,
                      const AttemptRecord& attempt, const ArchiveListing& archive, const TextConversions& conversions,
                      std::vector<Finding>* findings) {
  if (!IsMultiByteUtf8(reinterpret_cast<const std::uint8_t*>(attempt.memberPath.data()), attempt.memberPath.size()))
    return false;
  std::string meantPath;
  const bool inAnsi = conversions.fromUtf8(attempt.memberPath, &meantPath);
  PathForms meantForms;
  WantedName meant{nullptr, attempt.memberPath.c_str(), nullptr};
  if (inAnsi && conversions.pathForms(meantPath, &meantForms)) meant = meantForms.Wanted();
  for (const std::uint32_t id : archive.whole.Candidates(meant)) {
    const StoredName stored = StoredOf(archive.names[id]);
    if (!StoredNameMatches(stored, meant)) continue;
    std::vector<Fact> facts{TextFact(FactKey::kArchive, LastComponent(attempt.archivePath)),
                            TextFact(FactKey::kStoredName, Shown(stored, conversions)),
                            TextFact(FactKey::kMember, attempt.memberPath)};
    if (!inAnsi) facts.push_back(NumberFact(FactKey::kCodePage, conversions.codePage));
    // Even where a later attempt installs a file, it is not the copy the entry means.
    findings->push_back(MakeFinding(inAnsi ? FindingCode::kMemberSavedAsUtf8 : FindingCode::kMemberBeyondCodePage,
                                    section, key.key, std::move(facts), {language}));
    return true;
  }
  return false;
}

// A member whose name is stored decomposed (a base letter, then its combining
// marks), as macOS stores names: composed, it is the path asked for, but no
// path in the ANSI code page matches it as stored. True when one was told.
bool FindDecomposedName(const std::string& section, const KeyReport& key, const std::string& language,
                        const AttemptRecord& attempt, const ArchiveListing& archive, const WantedName& wanted,
                        const TextConversions& conversions, std::vector<Finding>* findings) {
  // Only the path's UTF-8 form is compared with a name in UTF-8.
  for (const std::uint32_t id : archive.composed.Candidates({nullptr, wanted.utf8, nullptr})) {
    const std::string& composed = archive.composedNames.at(id);
    const StoredName composedName{kFlagUtf8Name, reinterpret_cast<const std::uint8_t*>(composed.data()),
                                  composed.size(), nullptr, 0};
    if (!StoredNameMatches(composedName, wanted)) continue;
    std::string shown;
    conversions.fromUtf8(composed, &shown);
    findings->push_back(
        MakeFinding(FindingCode::kMemberDecomposed, section, key.key,
                    {TextFact(FactKey::kArchive, LastComponent(attempt.archivePath)),
                     TextFact(FactKey::kStoredName, shown), TextFact(FactKey::kMember, attempt.memberPath)},
                    {language}));
    return true;
  }
  return false;
}

// The most near names a finding lists.
constexpr std::size_t kMostNearNames = 3;

// The language's own copy, another file than the fall-back copy: the language
// whose folder the fall-back folder is has no copy of its own.
bool OwnCopyInstalled(const KeyReport& key, const KeyReport& fallback) {
  return key.fate == KeyFate::kInstalled && key.source == FileSource::kLanguageCopy &&
         !EqualsIgnoringCase(key.memberPath.c_str(), fallback.memberPath.c_str());
}

}  // namespace

StoredName StoredOf(const ListedName& listed) {
  return {listed.flags, reinterpret_cast<const std::uint8_t*>(listed.name.data()), listed.name.size(),
          reinterpret_cast<const std::uint8_t*>(listed.extra.data()), listed.extra.size()};
}

std::string ShownPath(const ListedName& listed, const TextConversions& conversions) {
  std::string name = Shown(StoredOf(listed), conversions);
  for (char& c : name) c = c == '/' ? '\\' : c;
  return name;
}

std::string FolderKey(const std::string& folder) {
  std::string key = folder;
  for (char& c : key) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return key;
}

const ArchiveListing* ListingOf(const std::vector<ArchiveListing>& archives, const std::string& path) {
  for (const ArchiveListing& listing : archives) {
    if (EqualsIgnoringCase(listing.path.c_str(), path.c_str())) return &listing;
  }
  return nullptr;
}

std::size_t FoldersInFront(const StoredName& stored, const WantedName& wanted) {
  const ComparedName name = NameComparedBy(stored);
  for (std::size_t at = 1; at < name.length; ++at) {
    if (name.bytes[at - 1] != '/' && name.bytes[at - 1] != '\\') continue;
    // The rest of the name, compared as the library compares the whole.
    const bool utf8Only = name.utf8Form && !name.codePageForms;
    const StoredName rest{utf8Only ? kFlagUtf8Name : std::uint16_t{0}, name.bytes + at, name.length - at, nullptr, 0};
    if (StoredNameMatches(rest, wanted)) return at;
  }
  return 0;
}

void IndexListing(ArchiveListing* listing, const TextConversions& conversions) {
  listing->whole = listing->tails = listing->composed = MemberNameIndex();
  listing->composedNames.clear();
  listing->folderFiles.clear();
  for (std::size_t i = 0; i < listing->names.size(); ++i) {
    const auto id = static_cast<std::uint32_t>(i);
    const ComparedName name = NameComparedBy(StoredOf(listing->names[i]));
    listing->whole.Add(id, name.bytes, name.length);
    listing->tails.AddTails(id, name.bytes, name.length);
    std::string path = ShownPath(listing->names[i], conversions);
    const std::size_t folderEnd = path.find('\\');
    if (folderEnd != 0 && folderEnd != std::string::npos && path.back() != '\\')
      listing->folderFiles[FolderKey(path.substr(0, folderEnd))].push_back(std::move(path));
    // Text in ASCII is composed already: only the others ask the platform.
    if (!name.utf8Form || !IsMultiByteUtf8(name.bytes, name.length)) continue;
    const std::string text(reinterpret_cast<const char*>(name.bytes), name.length);
    std::string composed;
    if (!conversions.composedUtf8(text, &composed) || composed == text) continue;
    const std::string& kept = listing->composedNames[id] = composed;
    listing->composed.Add(id, reinterpret_cast<const std::uint8_t*>(kept.data()), kept.size());
  }
}

void FindMemberNameMisses(const SectionReport& section, const std::vector<ArchiveListing>& archives,
                          const TextConversions& conversions, std::vector<Finding>* findings) {
  std::vector<std::string> levelsTold;
  for (const LanguageRun& run : section.runs) {
    for (const KeyReport& key : run.keys) {
      bool encodingTold = false;
      for (const AttemptRecord& attempt : key.attempts) {
        if (attempt.result != kMemberNotInArchive) continue;
        const ArchiveListing* listing = ListingOf(archives, attempt.archiveRead);
        PathForms forms;
        if (listing == nullptr || !conversions.pathForms(attempt.memberPath, &forms)) continue;
        const WantedName wanted = forms.Wanted();
        FindFolderLevel(section.name, attempt, *listing, wanted, conversions, &levelsTold, findings);
        // The first miss of a key tells the cure; the later ones repeat it.
        encodingTold =
            encodingTold ||
            FindEncodingMiss(section.name, key, run.language, attempt, *listing, conversions, findings) ||
            FindDecomposedName(section.name, key, run.language, attempt, *listing, wanted, conversions, findings);
      }
    }
  }
}

void FindLanguageFallbacks(const SectionReport& section, const std::vector<ArchiveListing>& archives,
                           std::vector<Finding>* findings) {
  for (const LanguageRun& run : section.runs) {
    if (run.standIn) continue;
    for (std::size_t k = 0; k < run.keys.size(); ++k) {
      const KeyReport& key = run.keys[k];
      if (key.fate != KeyFate::kInstalled || key.source != FileSource::kFallbackFolder || key.attempts.empty())
        continue;
      const bool othersOwn = std::any_of(section.runs.begin(), section.runs.end(), [&](const LanguageRun& other) {
        return k < other.keys.size() && OwnCopyInstalled(other.keys[k], key);
      });
      // The ladder's first attempt asks for the language's own copy.
      const AttemptRecord& own = key.attempts.front();
      const ArchiveListing* listing = ListingOf(archives, own.archiveRead);
      if (!othersOwn || own.result != kMemberNotInArchive || listing == nullptr) continue;
      // A language without a folder of its own takes every file from the fall-back folder.
      const auto files = listing->folderFiles.find(FolderKey(run.language));
      if (files == listing->folderFiles.end()) continue;
      std::vector<Fact> facts{TextFact(FactKey::kArchive, LastComponent(own.archivePath)),
                              TextFact(FactKey::kMember, own.memberPath)};
      const std::vector<std::string> near = NearNames(own.memberPath, files->second, kMostNearNames);
      if (!near.empty()) facts.push_back(TextFact(FactKey::kNearNames, NameList(near)));
      findings->push_back(
          MakeFinding(FindingCode::kLanguageFallsBack, section.name, key.key, std::move(facts), {run.language}));
    }
  }
}
