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

// "A, B, C": the keywords of the destination table in its order.
std::string KeywordList() {
  std::string list;
  for (std::size_t i = 0; i < kDestinationRuleCount; ++i) {
    if (i > 0) list += ", ";
    list += kDestinationRules[i].keyword;
  }
  return list;
}

}  // namespace

std::string IntendedKeyword(const std::string& keyword) {
  const std::string squeezed = WithoutBlanks(keyword);
  for (std::size_t i = 0; i < kDestinationRuleCount; ++i) {
    if (EqualsIgnoringCase(squeezed.c_str(), kDestinationRules[i].keyword)) return kDestinationRules[i].keyword;
  }
  return "";
}

void FindEntryProblems(const std::string& section, const std::string& key, const std::string& value,
                       std::vector<Finding>* findings) {
  const auto add = [&](Grade grade, std::string reason) {
    findings->push_back({grade, section, key, "", std::move(reason)});
  };

  const int fieldCount = CountFields(value);
  if (fieldCount < 9) {
    add(Grade::kWarning, std::to_string(fieldCount) + " fields instead of nine: the missing ones read as empty");
  } else if (fieldCount > 9) {
    add(Grade::kWarning, std::to_string(fieldCount) + " fields instead of nine: all after the ninth are ignored");
  }

  std::vector<char> text(value.begin(), value.end());
  text.push_back('\0');
  const char* fields[9];
  SplitFields(text.data(), text.size(), fields, 9);

  for (int i = 1; i < 9 && i < fieldCount; ++i) {
    if (IsBlank(fields[i][0])) {
      add(Grade::kWarning, std::string("blank after the comma in front of ") + kFieldNames[i] + " \"" + fields[i] +
                               "\": it belongs to the field");
    }
  }

  if (fields[0][0] == '\0') add(Grade::kError, "archiveName is empty: the entry names no archive");

  const std::string alternative = fields[1];
  if (alternative != "NULL" && EqualsIgnoringCase(WithoutBlanks(alternative).c_str(), "NULL")) {
    add(Grade::kError, "alternativeArchiveName \"" + alternative +
                           "\" is not NULL (letter case and blanks count there): after a miss the run looks for an "
                           "archive of that name");
  }

  const std::string keyword = fields[4];
  if (FindDestinationRule(fields[4]) == nullptr) {
    const std::string intended = IntendedKeyword(keyword);
    if (!intended.empty()) {
      add(Grade::kError, "destination keyword \"" + keyword + "\" is not " + intended +
                             " (letter case and blanks count): the file goes where the previous entry's went");
    } else {
      add(Grade::kWarning, "destination keyword \"" + keyword + "\" is none of " + KeywordList() +
                               ": the file goes where the previous entry's went");
    }
  }

  // Missing fields are told once, by the count above.
  for (const int i : {5, 7}) {
    if (i < fieldCount && !IsWholeNumber(fields[i])) {
      add(Grade::kWarning, std::string(kFieldNames[i]) + " \"" + fields[i] + "\" is not a number: it counts as " +
                               std::to_string(ParseDecimal(fields[i])));
    }
  }
  for (const int i : {6, 8}) {
    const std::size_t length = std::string(fields[i]).size();
    if (length > kLongestPromptLabel) {
      add(Grade::kWarning, std::string(kFieldNames[i]) + " has " + std::to_string(length) +
                               " characters: the disk prompt is made for at most " +
                               std::to_string(kLongestPromptLabel));
    }
  }
}
