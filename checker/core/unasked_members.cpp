#include "unasked_members.h"

#include <algorithm>
#include <map>
#include <string>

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

bool IsAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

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

// The ask whose path is nearest the member's, as a typo makes names; nullptr for none.
const MissedAsk* NearestAsk(const std::string& member, const std::vector<MissedAsk>& asks) {
  const std::string last = FolderKey(LastComponent(member));
  std::vector<std::string> candidates;
  // Only these can be near: cheap to tell among the asks of thousands of entries.
  for (const MissedAsk& ask : asks) {
    const std::size_t shorter = std::min(ask.path.size(), member.size());
    if (std::max(ask.path.size(), member.size()) - shorter <= 2 || FolderKey(LastComponent(ask.path)) == last)
      candidates.push_back(ask.path);
  }
  const std::vector<std::string> near = NearNames(member, candidates, 1);
  if (near.empty()) return nullptr;
  return &*std::find_if(asks.begin(), asks.end(), [&](const MissedAsk& ask) { return ask.path == near.front(); });
}

// The language-fallback finding of the entry in the member's language folder
// names the member among its near names already.
bool ToldAsFallback(const std::vector<Finding>& findings, const ScriptEntry& entry, const ArchiveListing& listing,
                    const std::string& folder) {
  return std::any_of(findings.begin(), findings.end(), [&](const Finding& finding) {
    return finding.code == FindingCode::kLanguageFallsBack &&
           EqualsIgnoringCase(finding.section.c_str(), entry.section.c_str()) &&
           EqualsIgnoringCase(finding.key.c_str(), entry.key.c_str()) &&
           EqualsIgnoringCase(FactText(finding, FactKey::kArchive).c_str(),
                              LastComponent(listing.archiveName).c_str()) &&
           std::any_of(finding.languages.begin(), finding.languages.end(), [&](const std::string& language) {
             return EqualsIgnoringCase(language.c_str(), folder.c_str());
           });
  });
}

// A member's name as its finding and this rule compare it.
std::string Compared(const std::string& name) {
  std::string compared = FolderKey(name);
  std::replace(compared.begin(), compared.end(), '/', '\\');
  return compared;
}

// The members of the listing that a finding of a name miss tells already: the
// one the entry meant (its stored name), or all behind a folder level too many.
struct ToldMembers {
  std::vector<std::string> names;
  std::vector<std::string> levels;

  ToldMembers(const std::vector<Finding>& findings, const ArchiveListing& listing) {
    for (const Finding& finding : findings) {
      const bool miss =
          finding.code == FindingCode::kFolderLevelTooMany || finding.code == FindingCode::kMemberSavedAsUtf8 ||
          finding.code == FindingCode::kMemberBeyondCodePage || finding.code == FindingCode::kMemberDecomposed;
      if (!miss ||
          !EqualsIgnoringCase(FactText(finding, FactKey::kArchive).c_str(), LastComponent(listing.archiveName).c_str()))
        continue;
      if (finding.code == FindingCode::kFolderLevelTooMany)
        levels.push_back(Compared(FactText(finding, FactKey::kFolderLevel)));
      else
        names.push_back(Compared(FactText(finding, FactKey::kStoredName)));
    }
  }

  bool Tell(const std::string& member) const {
    const std::string compared = Compared(member);
    return std::find(names.begin(), names.end(), compared) != names.end() ||
           std::any_of(levels.begin(), levels.end(),
                       [&](const std::string& level) { return compared.compare(0, level.size(), level) == 0; });
  }
};

std::vector<std::string> FirstListed(const std::vector<std::string>& names) {
  const auto listed = std::min(names.size(), static_cast<std::size_t>(kMostListedMembers));
  return {names.begin(), names.begin() + static_cast<std::ptrdiff_t>(listed)};
}

std::vector<Fact> MemberFacts(const ArchiveListing& listing, const std::vector<std::string>& members) {
  return {TextFact(FactKey::kArchive, listing.archiveName), TextFact(FactKey::kPath, listing.path),
          TextFact(FactKey::kMembers, NameList(FirstListed(members))),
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
  std::map<std::string, std::vector<MissedAsk>> missed;  // by the folder's key
  for (const std::size_t e : naming) {
    const FileEntry& fields = split[e].fields;
    std::vector<std::string> folders = languageFolders;
    folders.emplace_back(fields.fallbackFolder);
    for (const std::string& folder : folders) {
      char path[kMemberPathCapacity];
      if (!BuildMemberPath(path, folder.c_str(), fields.subFolder, entries[e].key.c_str())) continue;
      if (!MarkAsked(listing, path, conversions, &asked)) missed[FolderKey(folder)].push_back({e, path});
    }
  }
  const ToldMembers told(*findings, listing);
  std::map<std::size_t, NearGroup> near;  // by the entry
  std::vector<std::string> others;
  for (std::size_t id = 0; id < listing.names.size(); ++id) {
    if (asked[id]) continue;
    std::string member = ShownPath(listing.names[id], conversions);
    // A folder's own name is no file.
    if (member.empty() || member.back() == '\\' || told.Tell(member)) continue;
    const auto composed = listing.composedNames.find(static_cast<std::uint32_t>(id));
    if (composed != listing.composedNames.end()) {
      // As the decomposed name's finding shows it, characters the code page lacks replaced.
      std::string composedShown;
      conversions.fromUtf8(composed->second, &composedShown);
      if (told.Tell(composedShown)) continue;
    }
    const std::size_t folderEnd = member.find('\\');
    const auto asks = folderEnd == 0 || folderEnd == std::string::npos
                          ? missed.end()
                          : missed.find(FolderKey(member.substr(0, folderEnd)));
    const MissedAsk* nearest = asks == missed.end() ? nullptr : NearestAsk(member, asks->second);
    if (nearest == nullptr) {
      others.push_back(std::move(member));
      continue;
    }
    if (ToldAsFallback(*findings, entries[nearest->entry], listing, member.substr(0, folderEnd))) continue;
    NearGroup& group = near[nearest->entry];
    group.members.push_back(std::move(member));
    if (std::find(group.askedFor.begin(), group.askedFor.end(), nearest->path) == group.askedFor.end())
      group.askedFor.push_back(nearest->path);
  }
  for (const auto& group : near) {
    std::vector<Fact> facts = MemberFacts(listing, group.second.members);
    facts.push_back(TextFact(FactKey::kAskedFor, NameList(FirstListed(group.second.askedFor))));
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
