#include "finding.h"

Fact TextFact(FactKey key, std::string text) { return {key, false, std::move(text), 0}; }

Fact NumberFact(FactKey key, long long number) { return {key, true, "", number}; }

Finding MakeFinding(FindingCode code, std::string section, std::string key, std::vector<Fact> facts,
                    std::vector<std::string> languages) {
  return {code, DefinitionOf(code).grade, std::move(section), std::move(key), std::move(languages),
          0,    std::move(facts)};
}

const Fact* FindFact(const Finding& finding, FactKey key) {
  for (const Fact& fact : finding.facts) {
    if (fact.key == key) return &fact;
  }
  return nullptr;
}

std::string FactText(const Finding& finding, FactKey key) {
  const Fact* fact = FindFact(finding, key);
  return fact == nullptr ? "" : fact->text;
}

long long FactNumber(const Finding& finding, FactKey key) {
  const Fact* fact = FindFact(finding, key);
  return fact == nullptr ? 0 : fact->number;
}

bool SameFacts(const std::vector<Fact>& a, const std::vector<Fact>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].key != b[i].key || a[i].isNumber != b[i].isNumber || a[i].text != b[i].text || a[i].number != b[i].number)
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
    case FactKey::kMembers:
      return "members";
    case FactKey::kAskedFor:
      return "askedFor";
  }
  return "";
}
