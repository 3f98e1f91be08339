// The medium checker's model of a medium: the facts gathered (the script's
// bytes, keys and values, the archives' names, the unzip library), for every
// section, language and key the outcome the localiser will have, and the
// findings the rules make of them. Pure C++, no Windows header.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "command_line.h"
#include "finding.h"
#include "key_ladder.h"
#include "member_name_index.h"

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
  // Windows never finds the section's header (behind a UTF-8 mark, in a UTF-16
  // big-endian script, named beyond the ANSI code page): the key is never read.
  kSectionNotFound,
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

// What the destination folder already holds under the file's name. Windows
// refuses to put a file in place of a read-only file or a folder, and so does
// our unzip library under Wine too: the member is not installed.
enum class TargetFile { kAbsent, kFile, kReadOnlyFile, kFolder };

// A member's sizes as its archive's directory records them (the zip64 extra
// field's where the 32-bit fields are full).
struct MemberSizes {
  bool known = false;  // the last attempt found the member
  std::uint64_t compressed = 0;
  std::uint64_t uncompressed = 0;
};

struct PassedOverCopy {
  std::string archive;  // the main archive's name
  std::string member;
};

struct KeyReport {
  std::string key;
  KeyFate fate = KeyFate::kNotReached;
  FileSource source = FileSource::kLanguageCopy;  // where an installed file comes from
  std::string archivePath;                        // of the last attempt
  std::string memberPath;
  std::string keyword;  // the keyword whose folder the file goes to
  // Empty unless that folder was given; made whole as the unzip library makes
  // it, so a trailing blank or dot of its last folder is dropped.
  std::string destinationFolder;
  int result = 0;                     // of the last attempt
  KeySkip skip = KeySkip::kNone;      // kSkipped: why
  std::vector<PromptRecord> prompts;  // in order; with kDiskPrompt the last was answered Cancel
  // kDiskPrompt: the folder of the disk given for the prompt, already in the
  // drive and without the archive; empty when no disk was given for it.
  std::string diskWithoutArchive;
  std::string driveFolder;  // the folder of the disk in the drive as the key ends
  // kNotFound, and kDiskPrompt with diskWithoutArchive: the other disks (the
  // first one and those given) from which the key's ladder, walked with that
  // disk in the drive, installs the file. Each by the label or number given
  // with --disk; the first disk by "" when no --disk names its folder.
  std::vector<DiskFolder> lyingOn;
  // The copy of the main archive that the alternative archive, lying in the
  // archive folder, served an attempt in place of; empty for none.
  PassedOverCopy passedOver;
  std::vector<AttemptRecord> attempts;
  // Into a folder given: what the folder already holds under the file's name
  // (InstalledFilePath); a read-only file or a folder refuses it (kRefused).
  TargetFile target = TargetFile::kAbsent;
  std::uint64_t targetSize = 0;  // kFile: the size of the file replaced
  MemberSizes member = {};       // of the member the last attempt found
};

struct LanguageRun {
  std::string language;  // the code the run is made with
  std::vector<KeyReport> keys;
  // The run stands for every language that no archive has a folder for; its
  // code is one that no archive holds.
  bool standIn = false;
  // Called after other sections, the run may start with another disk than the
  // first in the drive: the one an earlier section's prompt left there, as
  // --disk names it (its label or number), and its folder. Empty: the first disk.
  std::string startDisk = {};
  std::string startDiskFolder = {};
};

// The run's language as findings and reports name it.
std::string LanguageName(const LanguageRun& run);

enum class LibraryBinding { kBound, kMissing, kNotLoaded, kWithoutEntry };

// kUnreadable: the system's VERSION.DLL, which reads version blocks, is missing.
enum class VersionBlock { kNone, kRead, kUnreadable };

// The unzip library beside the script, bound as the localiser binds it.
struct UnzipLibraryReport {
  std::string path;
  LibraryBinding binding = LibraryBinding::kMissing;  // kBound: loaded, with its entry "dunzip"
  std::string version;                                // the file version of its version resource; empty without one
  bool ours = false;                                  // its version block is the one our DUNZIP32.DLL carries
  unsigned loadError = 0;                             // kNotLoaded: the platform's error
  VersionBlock versionBlock = VersionBlock::kNone;
  std::string maker;  // the maker its version block names, if any
  std::string name;   // the name its version block gives it
};

bool IsBound(const UnzipLibraryReport& library);

// A key of the section with the value the localiser reads for it.
struct ScriptValue {
  std::string key;
  std::string value;
  bool whole;  // false: longer than the localiser reads
};

struct SectionReport {
  std::string name;
  std::vector<LanguageRun> runs;
  // The keys as the localiser lists them, and the value of each distinct one.
  std::vector<std::string> keys = {};
  std::vector<ScriptValue> values = {};
  // The keys the script holds past the part of the key list the localiser reads.
  std::vector<std::string> keysPastCeiling = {};
};

// An entry of the script, of any section (checked or not), with the value the
// localiser reads for it: what the whole script asks the archives for.
struct ScriptEntry {
  std::string section;
  std::string key;
  std::string value;
};

// A name an archive's directory holds, as stored.
struct ListedName {
  std::uint16_t flags;
  std::string name;
  std::string extra;
};

// The names of an archive the script names, as the check read it.
struct ArchiveListing {
  std::string path;  // in the archive folder or the folder of a disk given
  std::vector<ListedName> names;
  std::string archiveName = {};  // as the entries name it, in its folder
  // The names by their place, indexed by the bytes each is compared by, whole
  // and behind each of its folder levels, and by the composed form of those
  // stored decomposed (IndexListing): the rules ask about thousands of keys.
  MemberNameIndex whole = {};
  MemberNameIndex tails = {};
  MemberNameIndex composed = {};
  std::map<std::uint32_t, std::string> composedNames = {};
  // The files below each first-level folder, by the folder's name in upper
  // case, as the localiser writes their paths (IndexListing).
  std::map<std::string, std::vector<std::string>> folderFiles = {};
};

// The volume of a destination folder that files are installed in, and the
// bytes free there to the user.
struct DestinationSpace {
  std::string folder;   // a key's destination folder, as KeyReport holds it
  std::string volume;   // the root of the folder's volume; the folder itself when the platform can't tell
  std::string askedOf;  // the folder whose free space was asked: the folder, else its nearest parent that answers
  bool known = false;   // false: no folder on the way up answered
  std::uint64_t freeBytes = 0;
};

struct MediumReport {
  std::string scriptPath;
  std::string archiveFolder;
  UnzipLibraryReport unzipLibrary;  // when it is not bound, no section is walked
  std::vector<SectionReport> sections;
  std::vector<Finding> findings;
  std::string scriptBytes = {};  // the script file as read
  // Every archive an entry of the script names, in the archive folder and in
  // the folder of every disk given, that could be read: once each.
  std::vector<ArchiveListing> archives = {};
  std::vector<ScriptEntry> entries = {};     // of every section of the script
  std::vector<std::string> disksGiven = {};  // the labels and numbers given with --disk
  // The sections in the order the installer calls them (--call), the disk in
  // the drive carried from one to the next; empty: each section checked alone,
  // from the first disk.
  std::vector<std::string> callOrder = {};
  std::vector<DestinationSpace> destinations = {};  // every destination folder given that a run installs in
};

// The stand-in language's code in the report's runs; "" when there is none.
std::string StandInCode(const MediumReport& report);
// "any other language such as FRA" for the stand-in's code, else the code.
std::string LanguageName(const std::string& code, const std::string& standIn);
// "eng, DEU, any other language such as FRA"
std::string LanguageList(const std::vector<std::string>& codes, const std::string& standIn);

// The checker's exit statuses, for build pipelines to gate on.
constexpr int kExitClean = 0;        // no findings
constexpr int kExitWarnings = 1;     // warnings only
constexpr int kExitErrors = 2;       // at least one error
constexpr int kExitCouldNotRun = 3;  // a wrong command line, no script or no archive folder

// kExitClean, kExitWarnings or kExitErrors for the report's findings that are
// not allowed.
int ExitStatusOf(const MediumReport& report);

// Every text the reports show rewritten by the function: the reports in
// Unicode convert the medium's texts, held in the ANSI code page, with it. The
// facts only the rules read (the script's bytes, values, listings) stay.
void RewriteTexts(MediumReport* report, std::string (*rewrite)(const std::string& text));
