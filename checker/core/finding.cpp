#include "finding.h"

#include <limits>

Fact TextFact(FactKey key, std::string text) { return {key, false, std::move(text), 0}; }

// A number fact leaves the text empty and isList false.
Fact NumberFact(FactKey key, long long number) { return {key, true, "", number}; }

Fact ListFact(FactKey key, std::vector<std::string> texts) { return {key, false, "", 0, true, std::move(texts)}; }

// Sizes past the largest long long are clamped to it: 2^64-1 becomes 9223372036854775807, while
// 5000 stays 5000.
long long FactBytes(std::uint64_t bytes) {
  constexpr auto kLargest = static_cast<std::uint64_t>(std::numeric_limits<long long>::max());
  return static_cast<long long>(bytes < kLargest ? bytes : kLargest);
}

Fact SizeFact(FactKey key, std::uint64_t bytes) { return NumberFact(key, FactBytes(bytes)); }

Finding MakeFinding(FindingCode code, std::string section, std::string key, std::vector<Fact> facts,
                    std::vector<std::string> languages) {
  // The braces follow Finding's member order: code, grade, section, key, languages, line, facts.
  // allowed keeps its default, kNone.
  return {code, DefinitionOf(code).grade, std::move(section), std::move(key), std::move(languages),
          0,    std::move(facts)};
}

const Fact* FindFact(const Finding& finding, FactKey key) {
  for (const Fact& fact : finding.facts) {
    // Only the first fact with a key is ever returned; a later fact with the same key is never
    // reached.
    if (fact.key == key) return &fact;
  }
  return nullptr;
}

std::string FactText(const Finding& finding, FactKey key) {
  const Fact* fact = FindFact(finding, key);
  // To the caller, a missing fact looks the same as an empty text, just as 0 is returned for a
  // missing number below.
  return fact == nullptr ? "" : fact->text;
}

long long FactNumber(const Finding& finding, FactKey key) {
  const Fact* fact = FindFact(finding, key);
  return fact == nullptr ? 0 : fact->number;
}

std::vector<std::string> FactTexts(const Finding& finding, FactKey key) {
  const Fact* fact = FindFact(finding, key);
  return fact == nullptr ? std::vector<std::string>() : fact->texts;
}

// Order matters: the same facts in another order compare unequal.
bool SameFacts(const std::vector<Fact>& a, const std::vector<Fact>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].key != b[i].key || a[i].isNumber != b[i].isNumber || a[i].text != b[i].text ||
        a[i].number != b[i].number || a[i].isList != b[i].isList || a[i].texts != b[i].texts)
      return false;
  }
  return true;
}

const char* FactKeyName(FactKey key) {
  switch (key) {
    case FactKey::kArchive:
      return "archive";
    case FactKey::kMember:
      return "member";
    case FactKey::kStoredName:
      return "storedName";
    case FactKey::kFolderLevel:
      return "folderLevel";
    case FactKey::kField:
      return "field";
    case FactKey::kWritten:
      return "written";
    case FactKey::kIntended:
      return "intended";
    case FactKey::kCount:
      return "count";
    case FactKey::kNumber:
      return "number";
    case FactKey::kLength:
      return "length";
    case FactKey::kLimit:
      return "limit";
    case FactKey::kResult:
      return "result";
    case FactKey::kCodePage:
      return "codePage";
    case FactKey::kLabel:
      return "label";
    case FactKey::kPrompt:
      return "prompt";
    case FactKey::kDiskFolder:
      return "diskFolder";
    case FactKey::kLaterKeys:
      return "laterKeys";
    case FactKey::kPath:
      return "path";
    case FactKey::kKeyword:
      return "keyword";
    case FactKey::kLoadError:
      return "loadError";
    case FactKey::kMaker:
      return "maker";
    case FactKey::kLibraryName:
      return "libraryName";
    case FactKey::kSectionMeant:
      return "sectionMeant";
    case FactKey::kSectionRead:
      return "sectionRead";
    case FactKey::kKeyMeant:
      return "keyMeant";
    case FactKey::kKeyRead:
      return "keyRead";
    case FactKey::kValueMeant:
      return "valueMeant";
    case FactKey::kValueRead:
      return "valueRead";
    case FactKey::kNearNames:
      return "nearNames";
    case FactKey::kEarlierSection:
      return "earlierSection";
    case FactKey::kEarlierKey:
      return "earlierKey";
    case FactKey::kEarlierNumber:
      return "earlierNumber";
    case FactKey::kEarlierLabel:
      return "earlierLabel";
    case FactKey::kCharacters:
      return "characters";
    case FactKey::kCompressedSize:
      return "compressedSize";
    case FactKey::kUncompressedSize:
      return "uncompressedSize";
    case FactKey::kVolume:
      return "volume";
    case FactKey::kFolder:
      return "folder";
    case FactKey::kNeeded:
      return "needed";
    case FactKey::kFree:
      return "free";
    case FactKey::kKeys:
      return "keys";
    case FactKey::kLyingOnDisks:
      return "lyingOnDisks";
    case FactKey::kLyingInFolders:
      return "lyingInFolders";
    case FactKey::kMembers:
      return "members";
    case FactKey::kAskedFor:
      return "askedFor";
  }
  // Reached only for a value outside the enumeration, since every FactKey has its case above.
  return "";
}
