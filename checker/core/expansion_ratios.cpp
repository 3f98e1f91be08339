#include "expansion_ratios.h"

#include <algorithm>
#include <map>
#include <string>

#include "checker_paths.h"

bool ExpandsPastSaneRatio(const MemberSizes& sizes) {
  if (!sizes.known || sizes.uncompressed <= kExpansionFloor) return false;
  // uncompressed > ratio * compressed, divided: a recorded size may be any 64-bit number.
  return (sizes.uncompressed - 1) / kSaneExpansionRatio >= sizes.compressed;
}

void FindFarExpansions(const SectionReport& section, std::vector<Finding>* findings) {
  // One member, one finding: the languages that ask for it by other letter
  // cases (eng\A.DAT, and ENG\A.DAT from the fall-back folder) are listed on it.
  std::map<std::string, std::size_t> made;
  for (const LanguageRun& run : section.runs) {
    for (const KeyReport& key : run.keys) {
      if (!ExpandsPastSaneRatio(key.member)) continue;
      const std::string member = ComparedPath(key.key + '\n' + key.archivePath + '\n' + key.memberPath);
      const auto earlier = made.find(member);
      if (earlier != made.end()) {
        std::vector<std::string>& languages = (*findings)[earlier->second].languages;
        // A key written twice is worked on twice in one run.
        if (std::find(languages.begin(), languages.end(), run.language) == languages.end())
          languages.push_back(run.language);
        continue;
      }
      made.emplace(member, findings->size());
      findings->push_back(MakeFinding(
          FindingCode::kMemberExpandsFar, section.name, key.key,
          {TextFact(FactKey::kArchive, LastComponent(key.archivePath)), TextFact(FactKey::kMember, key.memberPath),
           SizeFact(FactKey::kCompressedSize, key.member.compressed),
           SizeFact(FactKey::kUncompressedSize, key.member.uncompressed),
           NumberFact(FactKey::kLimit, static_cast<long long>(kSaneExpansionRatio))},
          {run.language}));
    }
  }
}
