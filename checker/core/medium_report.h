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
  std::string archivePath;  // as the localiser names it
  std::string memberPath;
  std::string destinationFolder;
  int result;
  std::string archiveRead = {};  // the file the check read: in the folder of the disk in the drive
};

enum class KeyFate {
  kInstalled,
  kNotFound,    // 11 in every place the entry names
  kRefused,     // another answer of the unzip library
  kSkipped,     // a path would not fit whole: no call
  kDiskPrompt,  // the user is asked for a disk that was not given: Cancel ends the run here
  kNotReached,  // the run ended at an earlier key's disk prompt
};

enum class FileSource { kLanguageCopy, kAlternativeArchive, kFallbackFolder };

// A disk prompt the run shows, as the user sees it, and how the check answered it.
struct PromptRecord {
  std::string label;  // the label the prompt asks for
  std::string text;   // cut where the platform cuts
  std::string caption;
  // OK: the folder of the disk given for the label, which the archive folder
  // then holds. Empty: Cancel, no disk was given for it (or --cancel).
  std::string diskFolder;
};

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
  std::string refusal;                // kRefused: what the unzip library's answer means
  std::vector<PromptRecord> prompts;  // in order; with kDiskPrompt the last was answered Cancel
  // kDiskPrompt: the folder of the disk given for the prompt, already in the
  // drive and without the archive; empty when no disk was given for it.
  std::string diskWithoutArchive;
  // "ARCHIVE MEMBER": the copy of the main archive that the alternative archive,
  // lying in the archive folder, served an attempt in place of; empty for none.
  std::string copyPassedOver;
  std::vector<AttemptRecord> attempts;
};

struct LanguageRun {
  std::string language;  // the code the run is made with
  std::vector<KeyReport> keys;
  // The run stands for every language that no archive has a folder for; its
  // code is one that no archive holds.
  bool standIn = false;
};

// The run's language as findings and reports name it.
std::string LanguageName(const LanguageRun& run);

// The unzip library beside the script, bound as the localiser binds it.
struct UnzipLibraryReport {
  std::string path;
  bool bound = false;   // loaded, with its entry "dunzip"
  std::string version;  // the file version of its version resource; empty without one
  bool ours = false;    // its version block is the one our DUNZIP32.DLL carries
  std::string notOurs;  // why not, when bound
};

struct SectionReport {
  std::string name;
  std::vector<LanguageRun> runs;
};

struct MediumReport {
  std::string scriptPath;
  std::string archiveFolder;
  UnzipLibraryReport unzipLibrary;  // when it is not bound, no section is walked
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
