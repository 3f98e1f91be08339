// What the medium checker finds: for every section, language and key the
// outcome the localiser will have, and the findings graded error or warning.
// Pure C++, no Windows header.
#pragma once

#include <string>
#include <vector>

#include "key_ladder.h"

enum class Grade { kWarning, kError };

struct Finding {
  Grade grade;
  std::string section;   // empty for the whole script
  std::string key;       // empty for the whole section
  std::string language;  // empty where the language does not matter
  std::string reason;
};

// One call of the unzip library as the localiser will make it, with the answer
// foreseen for it.
struct AttemptRecord {
  std::string archivePath;
  std::string memberPath;
  std::string destinationFolder;
  int result;
};

enum class KeyFate {
  kInstalled,
  kNotFound,    // 11 in every place the entry names
  kRefused,     // another answer of the unzip library
  kSkipped,     // a path would not fit whole: no call
  kDiskPrompt,  // the archive is not in the archive folder: the user is asked for the disk
  kNotReached,  // the run ended at an earlier key's disk prompt
};

enum class FileSource { kLanguageCopy, kAlternativeArchive, kFallbackFolder };

struct KeyReport {
  std::string key;
  KeyFate fate = KeyFate::kNotReached;
  FileSource source = FileSource::kLanguageCopy;  // where an installed file comes from
  std::string archivePath;                        // of the last attempt
  std::string memberPath;
  std::string keyword;            // the keyword whose folder the file goes to
  std::string destinationFolder;  // empty unless that folder was given
  int result = 0;                 // of the last attempt
  KeySkip skip = KeySkip::kNone;  // kSkipped: why
  std::string skipReason;
  std::string refusal;     // kRefused: what the unzip library's answer means
  std::string promptText;  // kDiskPrompt
  std::string promptCaption;
  std::vector<AttemptRecord> attempts;
};

struct LanguageRun {
  std::string language;
  std::vector<KeyReport> keys;
};

struct SectionReport {
  std::string name;
  std::vector<LanguageRun> runs;
};

struct MediumReport {
  std::string scriptPath;
  std::string archiveFolder;
  std::vector<SectionReport> sections;
  std::vector<Finding> findings;
};

// The checker's exit statuses, for build pipelines to gate on.
constexpr int kExitClean = 0;        // no findings
constexpr int kExitWarnings = 1;     // warnings only
constexpr int kExitErrors = 2;       // at least one error
constexpr int kExitCouldNotRun = 3;  // a wrong command line, no script or no archive folder

// kExitClean, kExitWarnings or kExitErrors for the report's findings.
int ExitStatusOf(const MediumReport& report);

// Findings that say the same of one key in several languages become one, with
// the languages listed.
void MergeLanguages(std::vector<Finding>* findings);
