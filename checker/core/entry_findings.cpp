#include "entry_findings.h"

#include "attempt_paths.h"
#include "text.h"

namespace {

const char* const kFieldNames[9] = {"archiveName",    "alternativeArchiveName", "subFolder",
                                    "fallbackFolder", "destinationKeyword",     "diskNumber",
                                    "diskLabel",      "alternativeDiskNumber",  "alternativeDiskLabel"};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string WithoutBlanks(const std::string& text) {
  std::string kept;
  for (const char c : text) {
    if (!IsBlank(c)) kept.push_back(c);
  }
  return kept;
}

// What ParseDecimal reads whole: white space, one sign, at least one digit.
bool IsWholeNumber(const char* text) {
  while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
  if (*text == '+' || *text == '-') ++text;
  if (!(*text >= '0' && *text <= '9')) return false;
  while (*text >= '0' && *text <= '9') ++text;
  return *text == '\0';
}

int CountFields(const std::string& value) {
  int count = 1;
  for (const char c : value) count += c == ',';
  return count;
}

}  // namespace

bool HoldsWildcard(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

std::string IntendedKeyword(const std::string& keyword) {
  const std::string squeezed = WithoutBlanks(keyword);
  for (std::size_t i = 0; i < kDestinationRuleCount; ++i) {
    if (EqualsIgnoringCase(squeezed.c_str(), kDestinationRules[i].keyword)) return kDestinationRules[i].keyword;
  }
  return "";
}

void FindEntryProblems(const std::string& section, const std::string& key, const std::string& value,
                       std::vector<Finding>* findings) {
  const auto add = [&](FindingCode code, std::vector<Fact> facts = {}) {
    findings->push_back(MakeFinding(code, section, key, std::move(facts)));
  };

  const int fieldCount = CountFields(value);
  if (fieldCount != 9) {
    add(fieldCount < 9 ? FindingCode::kTooFewFields : FindingCode::kTooManyFields,
        {NumberFact(FactKey::kCount, fieldCount)});
  }

  std::vector<char> text(value.begin(), value.end());
  text.push_back('\0');
  const char* fields[9];
  SplitFields(text.data(), text.size(), fields, 9);

  for (int i = 1; i < 9 && i < fieldCount; ++i) {
    if (IsBlank(fields[i][0])) {
      add(FindingCode::kBlankAfterComma,
          {TextFact(FactKey::kField, kFieldNames[i]), TextFact(FactKey::kWritten, fields[i])});
    }
  }

  if (fields[0][0] == '\0') add(FindingCode::kNoArchiveName);
  for (const int i : {0, 1}) {
    if (HoldsWildcard(fields[i])) {
      add(FindingCode::kWildcardInArchiveName,
          {TextFact(FactKey::kField, kFieldNames[i]), TextFact(FactKey::kWritten, fields[i])});
    }
  }

  const std::string alternative = fields[1];
  if (alternative != "NULL" && EqualsIgnoringCase(WithoutBlanks(alternative).c_str(), "NULL")) {
    add(FindingCode::kNullMistyped, {TextFact(FactKey::kWritten, alternative)});
  }

  const std::string keyword = fields[4];
  if (FindDestinationRule(fields[4]) == nullptr) {
    const std::string intended = IntendedKeyword(keyword);
    if (!intended.empty()) {
      add(FindingCode::kKeywordMistyped,
          {TextFact(FactKey::kWritten, keyword), TextFact(FactKey::kIntended, intended)});
    } else {
      add(FindingCode::kKeywordUnknown, {TextFact(FactKey::kWritten, keyword)});
    }
  }

  // Missing fields are told once, by the count above.
  for (const int i : {5, 7}) {
    if (i < fieldCount && !IsWholeNumber(fields[i])) {
      add(FindingCode::kNotANumber, {TextFact(FactKey::kField, kFieldNames[i]), TextFact(FactKey::kWritten, fields[i]),
                                     NumberFact(FactKey::kNumber, ParseDecimal(fields[i]))});
    }
  }
  for (const int i : {6, 8}) {
    const std::size_t length = std::string(fields[i]).size();
    if (length > kLongestPromptLabel) {
      add(FindingCode::kLabelTooLong,
          {TextFact(FactKey::kField, kFieldNames[i]), NumberFact(FactKey::kLength, static_cast<long long>(length)),
           NumberFact(FactKey::kLimit, static_cast<long long>(kLongestPromptLabel))});
    }
  }
}
