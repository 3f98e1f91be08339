#include "unasked_members.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "attempt_paths.h"
#include "checker_paths.h"
#include "file_entry.h"
#include "member_name_misses.h"
#include "near_names.h"
#include "text.h"
#include "working_values.h"

namespace {

// An entry's fields, split once for every listing.
struct SplitEntry {
  std::vector<char> value;
  FileEntry fields;
};

// A member path an entry asks for that the archive lacks.
struct MissedAsk {
  std::size_t entry;
  std::string path;
};

// The files near one entry's missing members.
struct NearGroup {
  std::vector<std::string> members;
  std::vector<std::string> askedFor;
};

// Marks the names the path asks for; false when the listing holds none.
bool MarkAsked(const ArchiveListing& listing, const std::string& path, const TextConversions& conversions,
               std::vector<bool>* asked) {
  // ASCII has the same bytes in every form: thousands of entries ask the platform nothing.
  WantedName wanted{path.c_str(), path.c_str(), path.c_str()};
  PathForms forms;
  if (!IsAscii(path)) {
    if (!conversions.pathForms(path, &forms)) return false;
    wanted = forms.Wanted();
  }
  bool any = false;
  for (const std::uint32_t id : listing.whole.Candidates(wanted)) {
    if (!StoredNameMatches(StoredOf(listing.names[id]), wanted)) continue;
    (*asked)[id] = true;
    any = true;
  }
  return any;
}

// The asks missed in one folder, found by what a near name must share: its
// last component, or a length at most two away.
class FolderAsks {
 public:
  void Add(std::size_t entry, std::string path) {
    const std::size_t at = asks_.size();
    byLast_[FolderKey(LastComponent(path))].push_back(at);
    byLength_[path.size()].push_back(at);
    asks_.push_back({entry, std::move(path)});
  }

  // The ask whose path is nearest the member's, as a typo makes names; nullptr for none.
  const MissedAsk* Nearest(const std::string& member) const {
    std::vector<std::size_t> ids;
    const auto sameLast = byLast_.find(FolderKey(LastComponent(member)));
    if (sameLast != byLast_.end()) ids = sameLast->second;
    const std::size_t shortest = member.size() < 2 ? 0 : member.size() - 2;
    for (auto length = byLength_.lower_bound(shortest); length != byLength_.end() && length->first <= member.size() + 2;
         ++length)
      ids.insert(ids.end(), length->second.begin(), length->second.end());
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::vector<std::string> candidates;
    for (const std::size_t id : ids) candidates.push_back(asks_[id].path);
    const std::vector<std::string> near = NearNames(member, candidates, 1);
    if (near.empty()) return nullptr;
    return &*std::find_if(asks_.begin(), asks_.end(), [&](const MissedAsk& ask) { return ask.path == near.front(); });
  }

 private:
  std::vector<MissedAsk> asks_;  // in the entries' order
  std::unordered_map<std::string, std::vector<std::size_t>> byLast_;
  std::map<std::size_t, std::vector<std::size_t>> byLength_;
};

// A name as the findings and this rule compare it.
std::string Compared(const std::string& name) {
  std::string compared = FolderKey(name);
  std::replace(compared.begin(), compared.end(), '/', '\\');
  return compared;
}

// What the findings made before tell of the listing's files already: the
// member an entry means but misses (its stored name, or all behind a folder
// level too many), and the language-fallback finding of an entry, whose near
// names in the language's folder are the files near what the entry asks for.
class ToldMembers {
 public:
  ToldMembers(const std::vector<Finding>& findings, const ArchiveListing& listing) {
    for (const Finding& finding : findings) {
      if (Compared(FactText(finding, FactKey::kArchive)) != Compared(LastComponent(listing.archiveName))) continue;
      switch (finding.code) {
        case FindingCode::kFolderLevelTooMany:
          levels_.push_back(Compared(FactText(finding, FactKey::kFolderLevel)));
          break;
        case FindingCode::kMemberSavedAsUtf8:
        case FindingCode::kMemberBeyondCodePage:
        case FindingCode::kMemberDecomposed:
          names_.insert(Compared(FactText(finding, FactKey::kStoredName)));
          break;
        case FindingCode::kLanguageFallsBack:
          for (const std::string& language : finding.languages)
            fallbacks_.insert(Compared(finding.section + '\n' + finding.key + '\n' + language));
          break;
        default:
          break;
      }
    }
  }

  bool Member(const std::string& member) const {
    const std::string compared = Compared(member);
    return names_.count(compared) != 0 || std::any_of(levels_.begin(), levels_.end(), [&](const std::string& level) {
             return compared.compare(0, level.size(), level) == 0;
           });
  }

  bool Fallback(const ScriptEntry& entry, const std::string& language) const {
    return fallbacks_.count(Compared(entry.section + '\n' + entry.key + '\n' + language)) != 0;
  }

 private:
  std::set<std::string> names_;
  std::vector<std::string> levels_;
  std::set<std::string> fallbacks_;
};

std::vector<std::string> FirstListed(const std::vector<std::string>& names) {
  const auto listed = std::min(names.size(), static_cast<std::size_t>(kMostListedMembers));
  return {names.begin(), names.begin() + static_cast<std::ptrdiff_t>(listed)};
}

std::vector<Fact> MemberFacts(const ArchiveListing& listing, const std::vector<std::string>& members) {
  return {TextFact(FactKey::kArchive, listing.archiveName), TextFact(FactKey::kPath, listing.path),
          ListFact(FactKey::kMembers, FirstListed(members)),
          NumberFact(FactKey::kCount, static_cast<long long>(members.size()))};
}

void FindInListing(const std::vector<ScriptEntry>& entries, const std::vector<SplitEntry>& split,
                   const std::vector<std::size_t>& naming, const ArchiveListing& listing,
                   const TextConversions& conversions, std::vector<Finding>* findings) {
  std::vector<std::string> languageFolders;
  for (const auto& folder : listing.folderFiles) {
    // Spelt as the archive's first file there spells it.
    if (folder.first.size() < kLanguageCodeCapacity)
      languageFolders.push_back(folder.second.front().substr(0, folder.first.size()));
  }
  std::vector<bool> asked(listing.names.size(), false);
  std::map<std::string, FolderAsks> missed;  // by the folder's key
  for (const std::size_t e : naming) {
    const FileEntry& fields = split[e].fields;
    std::vector<std::string> folders = languageFolders;
    folders.emplace_back(fields.fallbackFolder);
    for (const std::string& folder : folders) {
      char path[kMemberPathCapacity];
      if (!BuildMemberPath(path, folder.c_str(), fields.subFolder, entries[e].key.c_str())) continue;
      if (!MarkAsked(listing, path, conversions, &asked)) missed[FolderKey(folder)].Add(e, path);
    }
  }
  const ToldMembers told(*findings, listing);
  std::map<std::size_t, NearGroup> near;  // by the entry
  std::vector<std::string> others;
  for (std::size_t id = 0; id < listing.names.size(); ++id) {
    if (asked[id]) continue;
    std::string member = ShownPath(listing.names[id], conversions);
    // A folder's own name is no file.
    if (member.empty() || member.back() == '\\' || told.Member(member)) continue;
    const auto composed = listing.composedNames.find(static_cast<std::uint32_t>(id));
    if (composed != listing.composedNames.end()) {
      // As the decomposed name's finding shows it, characters the code page lacks replaced.
      std::string composedShown;
      conversions.fromUtf8(composed->second, &composedShown);
      if (told.Member(composedShown)) continue;
    }
    const std::size_t folderEnd = member.find('\\');
    const auto asks = folderEnd == 0 || folderEnd == std::string::npos
                          ? missed.end()
                          : missed.find(FolderKey(member.substr(0, folderEnd)));
    const MissedAsk* nearest = asks == missed.end() ? nullptr : asks->second.Nearest(member);
    if (nearest == nullptr) {
      others.push_back(std::move(member));
      continue;
    }
    if (told.Fallback(entries[nearest->entry], member.substr(0, folderEnd))) continue;
    NearGroup& group = near[nearest->entry];
    group.members.push_back(std::move(member));
    if (std::find(group.askedFor.begin(), group.askedFor.end(), nearest->path) == group.askedFor.end())
      group.askedFor.push_back(nearest->path);
  }
  for (const auto& group : near) {
    std::vector<Fact> facts = MemberFacts(listing, group.second.members);
    facts.push_back(ListFact(FactKey::kAskedFor, FirstListed(group.second.askedFor)));
    const ScriptEntry& entry = entries[group.first];
    findings->push_back(MakeFinding(FindingCode::kMemberUnasked, entry.section, entry.key, std::move(facts)));
  }
  if (!others.empty())
    findings->push_back(MakeFinding(FindingCode::kMemberUnasked, "", "", MemberFacts(listing, others)));
}

}  // namespace

void FindUnaskedMembers(const std::vector<ScriptEntry>& entries, const std::vector<ArchiveListing>& archives,
                        const TextConversions& conversions, std::vector<Finding>* findings) {
  std::vector<SplitEntry> split(entries.size());
  // The entries that name each archive, main or alternative, by its name in upper case.
  std::map<std::string, std::vector<std::size_t>> naming;
  for (std::size_t e = 0; e < entries.size(); ++e) {
    const std::string& value = entries[e].value;
    split[e].value.assign(value.c_str(), value.c_str() + value.size() + 1);
    split[e].fields = SplitFileEntry(split[e].value.data(), split[e].value.size());
    const std::string main = FolderKey(split[e].fields.archiveName);
    const std::string alternative = FolderKey(split[e].fields.alternativeArchiveName);
    if (!main.empty()) naming[main].push_back(e);
    // An alternative archive in the folder serves the ladder whatever its name, even NULL.
    if (!alternative.empty() && alternative != main) naming[alternative].push_back(e);
  }
  const std::vector<std::size_t> none;
  for (const ArchiveListing& listing : archives) {
    const auto named = naming.find(FolderKey(listing.archiveName));
    FindInListing(entries, split, named == naming.end() ? none : named->second, listing, conversions, findings);
  }
}
