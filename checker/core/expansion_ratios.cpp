#include "expansion_ratios.h"

#include "checker_paths.h"

bool ExpandsPastSaneRatio(const MemberSizes& sizes) {
  if (!sizes.known || sizes.uncompressed <= kExpansionFloor) return false;
  // uncompressed > ratio * compressed, divided: a recorded size may be any 64-bit number.
  return (sizes.uncompressed - 1) / kSaneExpansionRatio >= sizes.compressed;
}

void FindFarExpansions(const SectionReport& section, std::vector<Finding>* findings) {
  for (const LanguageRun& run : section.runs) {
    for (const KeyReport& key : run.keys) {
      if (!ExpandsPastSaneRatio(key.member)) continue;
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
