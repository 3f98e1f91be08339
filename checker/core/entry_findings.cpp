/*
 * Checks one script value on its own. It counts the comma-separated fields, finds the first ';',
 * splits the value into a FileEntry and tests the fields. Each check adds a finding through the
 * local add helper, tagged with the section and key. The position of the ';' limits which fields
 * are judged. Fields that it cuts short are reported once, by its own finding, and not again by
 * the blank and number checks.
 */
#include "entry_findings.h"

#include "attempt_paths.h"
#include "entry_fields.h"
#include "text.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string WithoutBlanks(const std::string& text) {
  std::string kept;
  for (const char c : text) {
    if (!IsBlank(c)) kept.push_back(c);
  }
  return kept;
}

// There is one more field than commas: "a,b" gives 2, and an empty value gives 1.
int CountFields(const std::string& value) {
  int count = 1;
  for (const char c : value) count += c == ',';
  return count;
}

}  // namespace

bool HoldsWildcard(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

// Blanks are removed and case is ignored, so a keyword written with inner spaces or in another
// case still matches its rule. The rule's own spelling is returned.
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
  // A ';' in a value is no comment: what it starts is told once, as its cause,
  // and the fields from the one that holds it on are not told again.
  const std::size_t semicolon = value.find(';');
  // The zero-based index of the field that holds the ';'. Example: in "a,b;c" the prefix "a,b" has
  // 2 fields, so it is 1, the second field. Without a ';' it is the whole count.
  const int fieldsBefore = semicolon == std::string::npos ? fieldCount : CountFields(value.substr(0, semicolon)) - 1;
  if (semicolon != std::string::npos) {
    add(FindingCode::kSemicolonInValue,
        {TextFact(FactKey::kField, fieldsBefore < static_cast<int>(kEntryFieldCount)
                                       ? "the field " + std::string(EntryFieldName(kEntryFields[fieldsBefore].value))
                                       : std::string("a field after the ninth, which is ignored")),
         TextFact(FactKey::kWritten, value.substr(semicolon))});
  }
  // Too few fields are always reported. Too many are reported only when there is no ';', or when
  // the ';' lies at the eleventh field or later.
  if (fieldCount < 9 || (fieldCount > 9 && fieldsBefore > 9)) {
    add(fieldCount < 9 ? FindingCode::kTooFewFields : FindingCode::kTooManyFields,
        {NumberFact(FactKey::kCount, fieldCount)});
  }

  std::vector<char> text(value.begin(), value.end());
  text.push_back('\0');
  // The value is copied into a buffer ending in '\0' for SplitFileEntry.
  const FileEntry entry = SplitFileEntry(text.data(), text.size());
  // Missing fields are told once, by the count above, and those from a ';' on
  // by its finding.
  const auto beforeComment = [&](const char* FileEntry::*field) {
    // A field counts only if its table index is below fieldsBefore, that is, if it begins before
    // the field that holds the ';'.
    for (int i = 0; i < fieldsBefore && i < static_cast<int>(kEntryFieldCount); ++i) {
      if (kEntryFields[i].value == field) return true;
    }
    return false;
  };
  const auto fieldFacts = [&](const char* FileEntry::*field) {
    return std::vector<Fact>{TextFact(FactKey::kField, EntryFieldName(field)),
                             TextFact(FactKey::kWritten, entry.*field)};
  };

  for (const EntryField& field : kEntryFields) {
    // archiveName is exempt. Other fields are reported for a leading space or tab only when they
    // lie wholly before the ';'.
    if (field.value != &FileEntry::archiveName && beforeComment(field.value) && IsBlank((entry.*field.value)[0]))
      add(FindingCode::kBlankAfterComma, fieldFacts(field.value));
  }

  if (entry.archiveName[0] == '\0') add(FindingCode::kNoArchiveName);
  for (const auto name : {&FileEntry::archiveName, &FileEntry::alternativeArchiveName}) {
    if (HoldsWildcard(entry.*name)) add(FindingCode::kWildcardInArchiveName, fieldFacts(name));
  }

  const std::string alternative = entry.alternativeArchiveName;
  // This catches spellings such as null or N ULL, but not the exact marker NULL.
  if (alternative != "NULL" && EqualsIgnoringCase(WithoutBlanks(alternative).c_str(), "NULL")) {
    add(FindingCode::kNullMistyped, {TextFact(FactKey::kWritten, alternative)});
  }

  const std::string keyword = entry.destinationKeyword;
  // An unknown keyword is first compared ignoring case and blanks. It is reported as unknown only
  // if that finds no rule.
  if (FindDestinationRule(entry.destinationKeyword) == nullptr) {
    const std::string intended = IntendedKeyword(keyword);
    if (!intended.empty()) {
      add(FindingCode::kKeywordMistyped,
          {TextFact(FactKey::kWritten, keyword), TextFact(FactKey::kIntended, intended)});
    } else {
      add(FindingCode::kKeywordUnknown, {TextFact(FactKey::kWritten, keyword)});
    }
  }

  for (const auto number : {&FileEntry::diskNumber, &FileEntry::alternativeDiskNumber}) {
    // The finding gives both the text as written and what ParseDecimal makes of it.
    if (beforeComment(number) && !IsWholeDecimal(entry.*number)) {
      std::vector<Fact> facts = fieldFacts(number);
      facts.push_back(NumberFact(FactKey::kNumber, ParseDecimal(entry.*number)));
      add(FindingCode::kNotANumber, std::move(facts));
    }
  }
  for (const auto label : {&FileEntry::diskLabel, &FileEntry::alternativeDiskLabel}) {
    // Labels are measured in bytes, whether or not a ';' cuts them.
    const std::size_t length = std::string(entry.*label).size();
    if (length > kLongestPromptLabel) {
      add(FindingCode::kLabelTooLong, {TextFact(FactKey::kField, EntryFieldName(label)),
                                       NumberFact(FactKey::kLength, static_cast<long long>(length)),
                                       NumberFact(FactKey::kLimit, static_cast<long long>(kLongestPromptLabel))});
    }
  }
}
