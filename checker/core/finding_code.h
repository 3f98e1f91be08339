// Every kind of finding the checker makes, and the one table that names each:
// its stable code (a prefix and a number, grouped by what it concerns), its
// grade, and the words that describe it in the guide, the page and SARIF.
// Pure C++, no Windows header.
#pragma once

#include <cstddef>
#include <string>

enum class Grade { kWarning, kError };

// In the table's order; the codes' hundreds say what a finding concerns.
enum class FindingCode {
  // MC1xx: the script as a file, its encoding and its sections.
  kSectionMissing,
  kUtf16BigEndian,
  kUtf8MarkBeforeSection,
  kUtf8MarkBeforeOther,
  kSavedAsUtf8,
  kSectionBeyondCodePage,
  kKeyBeyondCodePage,
  kValueBeyondCodePage,
  kKeyPastReadCeiling,
  kNameBeyondCodePage,
  // MC2xx: one entry's value and the ladder's paths it makes.
  kTooFewFields,
  kTooManyFields,
  kBlankAfterComma,
  kNoArchiveName,
  kNullMistyped,
  kKeywordMistyped,
  kKeywordUnknown,
  kNotANumber,
  kLabelTooLong,
  kKeyRepeated,
  kValueTooLong,
  kDestinationTooLong,
  kArchivePathTooLong,
  kMemberPathTooLong,
  kWildcardInArchiveName,
  kSemicolonInValue,
  kKeyNamesDevice,
  // MC3xx: what the archives hold.
  kNotFound,
  kRefused,
  kAlternativePassesOver,
  kFolderLevelTooMany,
  kMemberSavedAsUtf8,
  kMemberBeyondCodePage,
  kMemberDecomposed,
  kLanguageFallsBack,
  kMemberUnasked,
  // MC4xx: the disks.
  kDiskNeeded,
  kDiskWithoutArchive,
  kLabelWithNumbers,
  kNumberWithLabels,
  kDiskNotNamed,
  // MC5xx: the installation on the target.
  kReplacesFile,
  kReplacesReadOnlyFile,
  kFolderInTheWay,
  kVolumeTooSmall,
  kMemberExpandsFar,
  // MC6xx: the unzip library.
  kLibraryMissing,
  kLibraryNotLoaded,
  kLibraryWithoutEntry,
  kLibraryWithoutVersion,
  kLibraryNotOurs,
  kVersionUnreadable,
};

// One more than the last code: a code added last moves it along.
constexpr std::size_t kFindingCodeCount = static_cast<std::size_t>(FindingCode::kVersionUnreadable) + 1;

struct FindingDefinition {
  FindingCode code;
  const char* id;  // "MC204"
  Grade grade;
  const char* summary;      // a line: what is wrong
  const char* description;  // what the localiser does with it, and the cure
  const char* helpAnchor;   // the guide's section on it (kFindingGuide)
};

// The guide that explains the findings: its file in the release's doc folder,
// as in the sources' docs folder.
extern const char kFindingGuide[];

// Indexed by the code: a code without its row leaves a row of zeros.
extern const FindingDefinition kFindingDefinitions[kFindingCodeCount];

const FindingDefinition& DefinitionOf(FindingCode code);
// The definition of the code written as "MC204" (letter case ignored), or nullptr.
const FindingDefinition* DefinitionById(const std::string& id);

const char* GradeName(Grade grade);  // "error", "warning"
