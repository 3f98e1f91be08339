#include "medium_check.h"

#include <windows.h>

#include <algorithm>
#include <set>
#include <unordered_set>

#include "allowed_findings.h"
#include "archive_shelf.h"
#include "checker_paths.h"
#include "command_lookup.h"
#include "disk_findings.h"
#include "file_presence.h"
#include "key_ladder.h"
#include "medium_findings.h"
#include "member_check.h"
#include "platform_text.h"
#include "profile_text.h"
#include "script_bytes.h"
#include "script_lines.h"
#include "script_lists.h"
#include "script_reads.h"
#include "script_values.h"
#include "section_findings.h"
#include "shown_prompt.h"
#include "text.h"
#include "unzip_command_filling.h"
#include "unzip_library_check.h"
#include "unzip_results.h"
#include "working_values.h"

namespace {

// Stand-ins for folders the request leaves open; only their keywords are shown.
const char kInstallationStandIn[] = "C:\\INSTALLDIR";
const char kSystemStandIn[] = "C:\\WINDOWS\\SYSTEM";
const char kWindowsStandIn[] = "C:\\WINDOWS";

bool SameText(const std::string& a, const std::string& b) { return EqualsIgnoringCase(a.c_str(), b.c_str()); }

// An archive's path as the localiser joins it; "" when it would not fit.
std::string BoundedJoin(const std::string& folder, const std::string& name) {
  char path[kArchivePathCapacity];
  return JoinPath(path, folder.c_str(), name.c_str()) ? std::string(path) : std::string();
}

bool IsFolder(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The folder made whole as the unzip library makes it, so that a trailing
// blank or dot of its last folder is dropped as there.
std::string WholeFolder(const std::string& folder) {
  const DWORD length = GetFullPathNameA(folder.c_str(), 0, nullptr, nullptr);
  if (length == 0) return folder;
  std::string whole(length, '\0');
  const DWORD written = GetFullPathNameA(folder.c_str(), length, &whole[0], nullptr);
  if (written == 0 || written >= length) return folder;
  whole.resize(written);
  return whole;
}

// What the path already names; the library refuses to replace a read-only
// file or a folder, as Windows does.
TargetFile TargetAt(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return TargetFile::kAbsent;
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return TargetFile::kFolder;
  return (attributes & FILE_ATTRIBUTE_READONLY) != 0 ? TargetFile::kReadOnlyFile : TargetFile::kFile;
}

void AddLanguageOfMember(const StoredName& member, std::vector<std::string>* languages) {
  const char* name = reinterpret_cast<const char*>(member.name);
  std::size_t folderLength = 0;
  while (folderLength < member.nameLength && name[folderLength] != '/' && name[folderLength] != '\\') ++folderLength;
  if (folderLength == member.nameLength || folderLength == 0 || folderLength >= kLanguageCodeCapacity) return;
  const std::string folder(name, folderLength);
  for (const std::string& known : *languages) {
    if (SameText(known, folder)) return;
  }
  languages->push_back(folder);
}

// Codes for the stand-in language, tried in turn; past them one is made up.
const char* const kStandInCandidates[] = {"FRA", "ITA", "ESP", "NLD", "SVE", "PTG", "DAN", "FIN", "NOR", "PLK"};

// A code that none of the languages is, in any letter case.
std::string StandInCode(const std::vector<std::string>& languages) {
  const auto taken = [&](const std::string& code) {
    for (const std::string& language : languages) {
      if (SameText(language, code)) return true;
    }
    return false;
  };
  for (const char* candidate : kStandInCandidates) {
    if (!taken(candidate)) return candidate;
  }
  for (int number = 0;; ++number) {
    const std::string made = "X" + std::to_string(number);
    if (!taken(made)) return made;
  }
}

struct Language {
  std::string code;
  bool standIn;
};

// An archive an entry names, in the archive folder or the folder of a disk given.
struct NamedArchive {
  std::string path;
  std::string name;  // as the entry names it
};

// "eng", the language of a profile without one; every first-level folder of
// the archives the entries name, on every disk given; and one stand-in for all
// the languages without a folder, which all walk the same ladder.
std::vector<Language> LanguagesOf(const std::vector<NamedArchive>& named, ArchiveShelf& archives) {
  std::vector<std::string> codes{"eng"};
  for (const NamedArchive& archive : named) {
    const ShelvedArchive* shelved = archives.Of(archive.path);
    if (shelved == nullptr) continue;
    for (const StoredName& member : shelved->names) AddLanguageOfMember(member, &codes);
  }
  std::sort(codes.begin() + 1, codes.end());
  std::vector<Language> languages;
  for (const std::string& code : codes) languages.push_back({code, false});
  languages.push_back({StandInCode(codes), true});
  return languages;
}

// The disk the user inserts for a prompt: the one given by the prompt's label,
// else by the number the entry gives the archive asked for; nullptr for none.
const DiskFolder* DiskAskedFor(const CheckRequest& request, const char* label, const Attempt& attempt) {
  for (const DiskFolder& disk : request.disks) {
    if (GivenByLabel(disk.disk, label)) return &disk;
  }
  const bool alternativeAsked = attempt.alternativeArchive && !attempt.alternativeInPlaceOfMain;
  const char* number = alternativeAsked ? attempt.entry->alternativeDiskNumber : attempt.entry->diskNumber;
  for (const DiskFolder& disk : request.disks) {
    if (GivenByNumber(disk.disk, number)) return &disk;
  }
  return nullptr;
}

// The ladder's questions answered from the folder of the disk in the drive,
// through our unzip library's own lookup and data check; a disk prompt is
// answered OK by inserting the disk given for it, else Cancel. *drive is the
// disk in the drive, left as the last prompt left it.
class MediumAnswers final : public AttemptAnswers {
 public:
  MediumAnswers(const CheckRequest& request, ValueReads& values, ArchiveShelf& archives, const std::string& section,
                LanguageRun* run, DiskFolder* drive)
      : request_(request), values_(values), archives_(archives), section_(section), run_(run), drive_(*drive) {}

  // The ladder splits the value in place: a copy of the one read.
  bool ReadValue(const char* key, char** value, std::size_t* size) override {
    const ValueRead& read = values_.Of(section_, key);
    value_.assign(read.text.c_str(), read.text.c_str() + read.text.size() + 1);
    *value = value_.data();
    *size = value_.size();
    return read.whole;
  }

  bool ArchiveExists(const char* archivePath) override { return FileExists(InDrive(archivePath).c_str()); }

  int Extract(const Attempt& attempt) override {
    const bool destinationGiven = DestinationGiven(*attempt.destination);
    const std::string archiveRead = InDrive(attempt.archivePath);
    int result = Answer(archiveRead, attempt.memberPath, attempt.destinationFolder, destinationGiven);
    current_.destinationFolder = destinationGiven ? WholeFolder(attempt.destinationFolder) : "";
    // Only a member written whole comes to its move into place.
    current_.target = TargetFile::kAbsent;
    if (destinationGiven && result == kExtracted)
      current_.target = TargetAt(JoinedPath(current_.destinationFolder, LastComponent(attempt.memberPath)));
    if (current_.target == TargetFile::kReadOnlyFile || current_.target == TargetFile::kFolder) result = kWriteFailed;
    current_.attempts.push_back(
        {attempt.archivePath, attempt.memberPath, attempt.destinationFolder, result, archiveRead});
    current_.archivePath = attempt.archivePath;
    current_.memberPath = attempt.memberPath;
    current_.source = attempt.fallbackFolder       ? FileSource::kFallbackFolder
                      : attempt.alternativeArchive ? FileSource::kAlternativeArchive
                                                   : FileSource::kLanguageCopy;
    if (attempt.alternativeInPlaceOfMain && result == kMemberNotInArchive) NoteCopyPassedOver(attempt);
    return result;
  }

  bool AskForDisk(const char* label, const Attempt& attempt) override {
    PromptRecord prompt{label, ShownPromptText(label), ShownPromptCaption(attempt.archivePath, attempt.memberPath), ""};
    const DiskFolder* disk = request_.cancelPrompts ? nullptr : DiskAskedFor(request_, label, attempt);
    // The disk already in the drive does not hold the archive: OK would bring
    // the prompt back for ever, so the user can only cancel.
    if (disk != nullptr && SameText(disk->folder, drive_.folder)) {
      current_.diskWithoutArchive = disk->folder;
      disk = nullptr;
    }
    if (disk != nullptr) {
      prompt.diskFolder = disk->folder;
      drive_ = *disk;
    }
    current_.prompts.push_back(std::move(prompt));
    return disk != nullptr;
  }

  void KeyDone(const char* key, const KeyOutcome& outcome) override {
    current_.key = key;
    current_.keyword = outcome.destination->keyword;
    current_.result = outcome.lastResult;
    switch (outcome.end) {
      case KeyEnd::kCancelled:
        current_.fate = KeyFate::kDiskPrompt;
        break;
      case KeyEnd::kSkipped:
        current_.fate = KeyFate::kSkipped;
        current_.skip = outcome.skip;
        break;
      case KeyEnd::kAnswered:
        current_.fate = outcome.lastResult == kExtracted            ? KeyFate::kInstalled
                        : outcome.lastResult == kMemberNotInArchive ? KeyFate::kNotFound
                                                                    : KeyFate::kRefused;
        break;
    }
    run_->keys.push_back(std::move(current_));
    current_ = KeyReport{};
  }

 private:
  // dunzip's answer, foreseen without writing: the lookup, then the
  // destination folder (a missing one refuses the write), then the member's
  // data through the library's own inflate and CRC-32 check.
  int Answer(const std::string& archivePath, const char* memberPath, const char* destinationFolder,
             bool destinationGiven) {
    UnzipCommand command;
    InitUnzipCommand(command);
    PrepareUnzipCall(command, archivePath.c_str(), emptyText_, memberPath, destinationFolder);
    ArchiveFile archive;
    MemberPathForms forms;
    char outputPath[kOutputPathCapacity];
    LookupResult found = OpenCommandArchive(&command, archive, &forms, outputPath);
    LocatedMember member;
    if (found == LookupResult::kFound) {
      const ShelvedArchive& shelved = archives_.Of(archivePath, archive);
      found = shelved.read != LookupResult::kFound
                  ? shelved.read
                  : LookUpMemberIn(archive, shelved.directory, forms.wanted(), &member);
    }
    if (found != LookupResult::kFound) return DunzipResultOf(found);
    if (destinationGiven && !IsFolder(destinationFolder)) return kWriteFailed;
    return CheckMemberData(archive, member);
  }

  // The alternative archive lay in the archive folder and missed where the
  // main archive would have had the member: an outcome it changed.
  void NoteCopyPassedOver(const Attempt& attempt) {
    const std::string mainArchive = BoundedJoin(request_.archiveFolder, attempt.entry->archiveName);
    if (mainArchive.empty() || !current_.passedOver.archive.empty()) return;
    const int answer = Answer(InDrive(mainArchive.c_str()), attempt.memberPath, attempt.destinationFolder, false);
    if (answer == kMemberNotInArchive || answer == kArchiveOutOfReach) return;
    current_.passedOver = {attempt.entry->archiveName, attempt.memberPath};
  }

  // The path of the archive in the folder of the disk in the drive: the run
  // names every archive in the archive folder, whose content the disk is.
  std::string InDrive(const char* archivePath) const {
    const std::string name = PathInFolder(request_.archiveFolder, archivePath);
    return name.empty() ? archivePath : BoundedJoin(drive_.folder, name);
  }

  // Whether the folder the rule starts from is a real one of the request.
  bool DestinationGiven(const DestinationRule& destination) const {
    if (destination.base == &FolderSet::installationFolder) return request_.installationFolderGiven;
    if (destination.base == &FolderSet::windowsFolder) return request_.windowsFolderGiven;
    return request_.systemFolderGiven;
  }

  const CheckRequest& request_;
  ValueReads& values_;
  ArchiveShelf& archives_;
  const std::string& section_;
  LanguageRun* run_;
  DiskFolder& drive_;
  KeyReport current_;
  std::vector<char> value_;
  char emptyText_[kEmptyTextCapacity] = "";
};

std::string BytesOf(const std::uint8_t* bytes, std::size_t size) {
  return size == 0 ? std::string() : std::string(reinterpret_cast<const char*>(bytes), size);
}

// The names of every archive named that can be read, each file listed once
// under the first name that reaches it.
void ListArchives(const std::vector<NamedArchive>& named, ArchiveShelf& archives,
                  std::vector<ArchiveListing>* listings) {
  std::set<const ShelvedArchive*> listed;
  for (const NamedArchive& archive : named) {
    const ShelvedArchive* shelved = archives.Of(archive.path);
    if (shelved == nullptr || shelved->read != LookupResult::kFound || !listed.insert(shelved).second) continue;
    ArchiveListing listing{archive.path, {}, archive.name};
    for (const StoredName& name : shelved->names) {
      listing.names.push_back({name.flags, BytesOf(name.name, name.nameLength), BytesOf(name.extra, name.extraSize)});
    }
    listings->push_back(std::move(listing));
  }
}

// drives[i]: the disk in the drive as the run of languages[i] starts the
// section, and as it ends it.
void CheckSection(const CheckRequest& request, const std::string& scriptPath, ValueReads& values,
                  ArchiveShelf& archives, const std::string& section, const std::vector<Language>& languages,
                  std::vector<DiskFolder>* drives, MediumReport* report) {
  SectionReport sectionReport{section, {}};
  ReadBuffer keyList;
  const std::size_t keyListLength = ReadKeyList(keyList, section.c_str(), scriptPath.c_str());
  sectionReport.keys = NamesOf(keyList.text(), keyListLength);
  sectionReport.keysPastCeiling =
      KeysPastCeiling(scriptPath, section, keyList, sectionReport.keys.size(), report->scriptBytes.size());
  const std::vector<std::string>& keys = sectionReport.keys;
  std::unordered_set<std::string> seen;
  for (const std::string& key : keys) {
    if (!seen.insert(FoldedKey(key)).second) continue;
    const ValueRead& read = values.Of(section, key);
    sectionReport.values.push_back({key, read.text, read.whole});
  }

  const std::string installation = request.installationFolderGiven ? request.installationFolder : kInstallationStandIn;
  const std::string system = request.systemFolderGiven ? request.systemFolder : kSystemStandIn;
  const std::string windows = request.windowsFolderGiven ? request.windowsFolder : kWindowsStandIn;
  for (std::size_t i = 0; i < languages.size(); ++i) {
    const Language& language = languages[i];
    LanguageRun run{language.code, {}, language.standIn};
    const DiskFolder& drive = (*drives)[i];
    if (!SameText(drive.folder, request.archiveFolder)) {
      run.startDisk = drive.disk;
      run.startDiskFolder = drive.folder;
    }
    MediumAnswers answers(request, values, archives, section, &run, &(*drives)[i]);
    const RunFolders folders{
        request.archiveFolder.c_str(), language.code.c_str(), {installation.c_str(), system.c_str(), windows.c_str()}};
    WalkSection(keyList.text(), keyListLength, folders, answers);
    for (std::size_t k = run.keys.size(); k < keys.size(); ++k) {
      KeyReport unreached;
      unreached.key = keys[k];
      run.keys.push_back(std::move(unreached));
    }
    sectionReport.runs.push_back(std::move(run));
  }
  report->sections.push_back(std::move(sectionReport));
}

// The entries of the sections, each key once with the value the localiser reads.
std::vector<ScriptEntry> EntriesOf(const std::string& scriptPath, ValueReads& values,
                                   const std::vector<std::string>& sections) {
  std::vector<ScriptEntry> entries;
  std::unordered_set<std::string> sectionsSeen;
  for (const std::string& section : sections) {
    if (!sectionsSeen.insert(FoldedKey(section)).second) continue;
    ReadBuffer keyList;
    const std::size_t keyListLength = ReadKeyList(keyList, section.c_str(), scriptPath.c_str());
    std::unordered_set<std::string> keysSeen;
    for (const std::string& key : NamesOf(keyList.text(), keyListLength)) {
      if (keysSeen.insert(FoldedKey(key)).second) entries.push_back({section, key, values.Of(section, key).text});
    }
  }
  return entries;
}

// The archives the entries name, in the archive folder and in the folder of
// every disk given.
std::vector<NamedArchive> ArchivesNamed(const CheckRequest& request, const std::vector<ScriptEntry>& entries) {
  std::vector<std::string> folders{request.archiveFolder};
  for (const DiskFolder& disk : request.disks) folders.push_back(disk.folder);
  std::vector<NamedArchive> named;
  std::unordered_set<std::string> paths;
  for (const ScriptEntry& entry : entries) {
    std::vector<char> value(entry.value.c_str(), entry.value.c_str() + entry.value.size() + 1);
    const FileEntry fields = SplitFileEntry(value.data(), value.size());
    for (const char* name : {fields.archiveName, fields.alternativeArchiveName}) {
      for (const std::string& folder : folders) {
        const std::string path = BoundedJoin(folder, name);
        if (name[0] == '\0' || path.empty() || !paths.insert(path).second) continue;
        named.push_back({path, name});
      }
    }
  }
  return named;
}

// Every section's keys, values and runs, each value and archive read once.
void GatherSections(const CheckRequest& request, const std::string& scriptPath, MediumReport* report) {
  const std::vector<std::string> scriptSections = SectionNames(scriptPath);
  const std::vector<std::string>& sections = request.sections.empty() ? scriptSections : request.sections;
  ValueReads values(scriptPath);
  ArchiveShelf archives;
  // Every entry asks for its members, in the sections checked or not.
  report->entries = EntriesOf(scriptPath, values, scriptSections);
  ListArchives(ArchivesNamed(request, report->entries), archives, &report->archives);
  std::vector<Language> languages;
  if (request.languages.empty()) {
    const std::vector<ScriptEntry> chosen =
        request.sections.empty() ? std::vector<ScriptEntry>() : EntriesOf(scriptPath, values, sections);
    languages = LanguagesOf(ArchivesNamed(request, request.sections.empty() ? report->entries : chosen), archives);
  } else {
    for (const std::string& code : request.languages) languages.push_back({code, false});
  }
  // Every language's run starts with the first disk in the drive; called in
  // turn, a section finds the disk the one before it left there.
  std::vector<DiskFolder> drives;
  for (const std::string& section : sections) {
    if (drives.empty() || !request.sectionsInCallOrder) drives.assign(languages.size(), {"", request.archiveFolder});
    CheckSection(request, scriptPath, values, archives, section, languages, &drives, report);
  }
}

}  // namespace

bool CheckMedium(const CheckRequest& request, MediumReport* report, std::string* problem) {
  char scriptPath[kFieldCapacity];
  if (!JoinPath(scriptPath, request.scriptFolder.c_str(), "MERAVINT.INI")) {
    *problem = "the script folder " + request.scriptFolder + " is too long for the localiser";
    return false;
  }
  if (!FileExists(scriptPath)) {
    *problem = std::string("no script: ") + scriptPath + " does not exist";
    return false;
  }
  if (!ReadScriptBytes(scriptPath, &report->scriptBytes, problem)) return false;
  if (!IsFolder(request.archiveFolder)) {
    *problem = "no archive folder: " + request.archiveFolder + " is not a folder";
    return false;
  }
  for (const DiskFolder& disk : request.disks) {
    if (!IsFolder(disk.folder)) {
      *problem = "no folder for the disk " + disk.disk + ": " + disk.folder + " is not a folder";
      return false;
    }
  }
  report->scriptPath = scriptPath;
  report->archiveFolder = request.archiveFolder;
  for (const DiskFolder& disk : request.disks) report->disksGiven.push_back(disk.disk);
  if (request.sectionsInCallOrder) report->callOrder = request.sections;
  report->unzipLibrary = CheckUnzipLibrary(request.scriptFolder);
  // Without its unzip library the localiser installs nothing: no section is walked.
  if (IsBound(report->unzipLibrary)) GatherSections(request, scriptPath, report);
  FindMediumProblems(report, PlatformConversions());
  MarkAllowedFindings(ScriptAllowances(ScriptTextLines(report->scriptBytes)), request.allowedCodes, &report->findings);
  return true;
}
