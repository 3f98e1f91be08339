#include "section_findings.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "checker_paths.h"
#include "entry_findings.h"
#include "near_names.h"
#include "profile_text.h"
#include "replaced_files.h"
#include "text.h"

namespace {

FindingCode SkipCode(KeySkip skip) {
  switch (skip) {
    case KeySkip::kValueTooLong:
      return FindingCode::kValueTooLong;
    case KeySkip::kDestinationTooLong:
      return FindingCode::kDestinationTooLong;
    case KeySkip::kArchivePathTooLong:
      return FindingCode::kArchivePathTooLong;
    case KeySkip::kNoArchiveName:
    case KeySkip::kMemberPathTooLong:
    case KeySkip::kNone:
      break;
  }
  return FindingCode::kMemberPathTooLong;
}

// Where the file really lies, when the disk in the drive lacks it: the facts
// that tell the author which disk the entry should name.
void AddDisksHolding(const KeyReport& key, std::vector<Fact>* facts) {
  if (key.lyingOn.empty()) return;
  std::vector<std::string> disks;
  std::vector<std::string> folders;
  for (const DiskFolder& disk : key.lyingOn) {
    disks.push_back(disk.disk);
    folders.push_back(disk.folder);
  }
  facts->push_back(ListFact(FactKey::kLyingOnDisks, std::move(disks)));
  facts->push_back(ListFact(FactKey::kLyingInFolders, std::move(folders)));
}

}  // namespace

std::string FoldedKey(const std::string& key) {
  std::string folded = key;
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

void FindSectionProblems(const SectionReport& section, std::vector<Finding>* findings) {
  const std::vector<std::string>& keys = section.keys;
  if (keys.empty()) findings->push_back(MakeFinding(FindingCode::kSectionMissing, section.name, ""));
  for (const std::string& key : section.keysPastCeiling) {
    findings->push_back(MakeFinding(FindingCode::kKeyPastReadCeiling, section.name, key,
                                    {NumberFact(FactKey::kLimit, static_cast<long long>(kReadSizeCeiling))}));
  }
  // Counted by the folded key: a section may hold thousands.
  std::unordered_map<std::string, long long> appearances;
  for (const std::string& key : keys) ++appearances[FoldedKey(key)];
  std::unordered_set<std::string> seen;
  std::size_t distinct = 0;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::string folded = FoldedKey(keys[i]);
    if (!seen.insert(folded).second) continue;
    const long long times = appearances[folded];
    if (times > 1) {
      findings->push_back(
          MakeFinding(FindingCode::kKeyRepeated, section.name, keys[i], {NumberFact(FactKey::kCount, times)}));
    }
    if (distinct < section.values.size()) {
      const ScriptValue& value = section.values[distinct++];
      if (value.whole) FindEntryProblems(section.name, value.key, value.value, findings);
    }
  }
}

void NameNearSections(const std::vector<std::string>& scriptSections, std::vector<Finding>* findings) {
  for (Finding& finding : *findings) {
    if (finding.code != FindingCode::kSectionMissing) continue;
    const bool inScript = std::any_of(scriptSections.begin(), scriptSections.end(), [&](const std::string& name) {
      return EqualsIgnoringCase(name.c_str(), finding.section.c_str());
    });
    // A section without keys is there: its name is right.
    if (inScript) continue;
    const std::vector<std::string> near = NearNames(finding.section, scriptSections, 3);
    if (!near.empty()) finding.facts.push_back(TextFact(FactKey::kNearNames, NameList(near)));
  }
}

void FindRunProblems(const SectionReport& section, std::vector<Finding>* findings) {
  for (const LanguageRun& run : section.runs) {
    long long unreached = 0;
    for (const KeyReport& key : run.keys) unreached += key.fate == KeyFate::kNotReached;
    for (const KeyReport& key : run.keys) {
      const auto add = [&](FindingCode code, std::vector<Fact> facts) {
        findings->push_back(MakeFinding(code, section.name, key.key, std::move(facts), {run.language}));
      };
      if (!key.passedOver.archive.empty()) {
        add(FindingCode::kAlternativePassesOver,
            {TextFact(FactKey::kArchive, key.passedOver.archive), TextFact(FactKey::kMember, key.passedOver.member)});
      }
      switch (key.fate) {
        case KeyFate::kNotFound: {
          std::vector<Fact> facts{NumberFact(FactKey::kCount, static_cast<long long>(key.attempts.size()))};
          if (!key.lyingOn.empty()) facts.push_back(TextFact(FactKey::kDiskFolder, key.driveFolder));
          AddDisksHolding(key, &facts);
          add(FindingCode::kNotFound, std::move(facts));
          break;
        }
        case KeyFate::kRefused:
          // A read-only file or a folder in the way is told as the cause, by FindReplacedFiles.
          if (!RefusedByTarget(key)) add(FindingCode::kRefused, {NumberFact(FactKey::kResult, key.result)});
          break;
        case KeyFate::kSkipped:
          // An entry without archive name is told once, by the entry's own findings.
          if (key.skip != KeySkip::kNoArchiveName) add(SkipCode(key.skip), {});
          break;
        case KeyFate::kDiskPrompt:
          // The wildcard passed the existence test and the library can't open
          // the archive: the entry's own finding tells that prompt.
          if (HoldsWildcard(LastComponent(key.archivePath))) break;
          if (!key.diskWithoutArchive.empty()) {
            std::vector<Fact> facts{TextFact(FactKey::kLabel, key.prompts.back().label),
                                    TextFact(FactKey::kDiskFolder, key.diskWithoutArchive),
                                    TextFact(FactKey::kArchive, LastComponent(key.archivePath)),
                                    TextFact(FactKey::kPrompt, key.prompts.back().text),
                                    NumberFact(FactKey::kLaterKeys, unreached)};
            AddDisksHolding(key, &facts);
            add(FindingCode::kDiskWithoutArchive, std::move(facts));
          } else {
            add(FindingCode::kDiskNeeded,
                {TextFact(FactKey::kArchive, LastComponent(key.archivePath)),
                 TextFact(FactKey::kPrompt, key.prompts.back().text), NumberFact(FactKey::kLaterKeys, unreached)});
          }
          break;
        case KeyFate::kInstalled:
        case KeyFate::kNotReached:
        case KeyFate::kSectionNotFound:  // told once, by the script's encoding
          break;
      }
    }
  }
}
