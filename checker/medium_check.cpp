#include "medium_check.h"

#include <windows.h>

#include <algorithm>
#include <set>
#include <unordered_set>

#include "allowed_findings.h"
#include "archive_shelf.h"
#include "checker_paths.h"
#include "command_lookup.h"
#include "destination_space.h"
#include "disk_findings.h"
#include "file_presence.h"
#include "key_ladder.h"
#include "key_outcome.h"
#include "medium_findings.h"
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

// What the path already names, and a file's size; the library refuses to
// replace a read-only file or a folder, as Windows does.
TargetFile TargetAt(const std::string& path, std::uint64_t* size) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  *size = 0;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return TargetFile::kAbsent;
  if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return TargetFile::kFolder;
  *size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  return (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0 ? TargetFile::kReadOnlyFile : TargetFile::kFile;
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

// The path of the archive in the folder of the disk in the drive: the run
// names every archive in the archive folder, whose content the disk is.
std::string InDrive(const CheckRequest& request, const std::string& drive, const char* archivePath) {
  const std::string name = PathInFolder(request.archiveFolder, archivePath);
  return name.empty() ? archivePath : BoundedJoin(drive, name);
}

// The ladder splits the value in place: a copy of the one read.
bool CopyOfValue(const ValueRead& read, std::vector<char>* copy, char** value, std::size_t* size) {
  copy->assign(read.text.c_str(), read.text.c_str() + read.text.size() + 1);
  *value = copy->data();
  *size = copy->size();
  return read.whole;
}

// dunzip's answer, foreseen without writing: the lookup, then the
// destination folder (a missing one refuses the write), then the member's
// data through the library's own inflate and CRC-32 check, inflated once for
// the whole check. *sizes, unless null: the member's, when it was found.
int Answer(ArchiveShelf& archives, const std::string& archivePath, const char* memberPath,
           const char* destinationFolder, bool destinationGiven, MemberSizes* sizes = nullptr) {
  if (sizes != nullptr) *sizes = MemberSizes{};
  UnzipCommand command;
  InitUnzipCommand(command);
  char emptyText[kEmptyTextCapacity] = "";
  PrepareUnzipCall(command, archivePath.c_str(), emptyText, memberPath, destinationFolder);
  ArchiveFile archive;
  MemberPathForms forms;
  char outputPath[kOutputPathCapacity];
  LookupResult found = OpenCommandArchive(&command, archive, &forms, outputPath);
  LocatedMember member;
  if (found == LookupResult::kFound) {
    const ShelvedArchive& shelved = archives.Of(archivePath, archive);
    found = shelved.read != LookupResult::kFound ? shelved.read
                                                 : LookUpMemberIn(archive, shelved.directory, forms.wanted(), &member);
  }
  if (found != LookupResult::kFound) return DunzipResultOf(found);
  if (sizes != nullptr) *sizes = {true, member.entry.compressedSize, member.entry.uncompressedSize};
  if (destinationGiven && !IsFolder(destinationFolder)) return kWriteFailed;
  return archives.DataCheckOf(archivePath, archive, member);
}

// One key's ladder walked again with another disk in the drive, a disk
// prompt answered Cancel: whether it installs the file from that disk.
class DiskProbe final : public AttemptAnswers {
 public:
  DiskProbe(const CheckRequest& request, ValueReads& values, ArchiveShelf& archives, const std::string& section,
            const std::string& drive)
      : request_(request), values_(values), archives_(archives), section_(section), drive_(drive) {}

  bool ReadValue(const char* key, char** value, std::size_t* size) override {
    return CopyOfValue(values_.Of(section_, key), &value_, value, size);
  }

  bool ArchiveExists(const char* archivePath) override {
    return FileExists(InDrive(request_, drive_, archivePath).c_str());
  }

  int Extract(const Attempt& attempt) override {
    const int result = Answer(archives_, InDrive(request_, drive_, attempt.archivePath), attempt.memberPath,
                              attempt.destinationFolder, false);
    found_ = found_ || result == kExtracted;
    return result;
  }

  bool AskForDisk(const char*, const Attempt&) override { return false; }

  void KeyDone(const char*, const KeyOutcome&) override {}

  bool found() const { return found_; }

 private:
  const CheckRequest& request_;
  ValueReads& values_;
  ArchiveShelf& archives_;
  const std::string& section_;
  const std::string& drive_;
  std::vector<char> value_;
  bool found_ = false;
};

// The first disk, and then each disk given for another folder, in the order
// given; the first disk by the name of a --disk given for its folder.
std::vector<DiskFolder> DisksOfMedium(const CheckRequest& request) {
  std::vector<DiskFolder> disks{{"", request.archiveFolder}};
  for (const DiskFolder& disk : request.disks) {
    const auto same = [&](const DiskFolder& listed) { return SameText(listed.folder, disk.folder); };
    const auto known = std::find_if(disks.begin(), disks.end(), same);
    if (known == disks.end()) {
      disks.push_back(disk);
    } else if (known == disks.begin() && known->disk.empty()) {
      known->disk = disk.disk;
    }
  }
  return disks;
}

// The ladder's questions answered from the folder of the disk in the drive,
// through our unzip library's own lookup and data check; a disk prompt is
// answered OK by inserting the disk given for it, else Cancel. *drive is the
// disk in the drive, left as the last prompt left it.
class MediumAnswers final : public AttemptAnswers {
 public:
  MediumAnswers(const CheckRequest& request, ValueReads& values, ArchiveShelf& archives, const std::string& section,
                const RunFolders& folders, LanguageRun* run, DiskFolder* drive)
      : request_(request),
        values_(values),
        archives_(archives),
        section_(section),
        folders_(folders),
        disks_(DisksOfMedium(request)),
        run_(run),
        drive_(*drive) {}

  bool ReadValue(const char* key, char** value, std::size_t* size) override {
    return CopyOfValue(values_.Of(section_, key), &value_, value, size);
  }

  bool ArchiveExists(const char* archivePath) override {
    return FileExists(InDrive(request_, drive_.folder, archivePath).c_str());
  }

  int Extract(const Attempt& attempt) override {
    const bool destinationGiven = DestinationGiven(*attempt.destination);
    const std::string archiveRead = InDrive(request_, drive_.folder, attempt.archivePath);
    int result = Answer(archives_, archiveRead, attempt.memberPath, attempt.destinationFolder, destinationGiven,
                        &current_.member);
    current_.destinationFolder = destinationGiven ? WholeFolder(attempt.destinationFolder) : "";
    // Only a member written whole comes to its move into place.
    current_.target = TargetFile::kAbsent;
    if (destinationGiven && result == kExtracted)
      current_.target =
          TargetAt(JoinedPath(current_.destinationFolder, LastComponent(attempt.memberPath)), &current_.targetSize);
    if (current_.target == TargetFile::kReadOnlyFile || current_.target == TargetFile::kFolder) result = kWriteFailed;
    NoteAttempt(attempt, result, archiveRead, &current_);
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
    NoteKeyOutcome(key, outcome, &current_);
    current_.driveFolder = drive_.folder;
    if (current_.fate == KeyFate::kNotFound || !current_.diskWithoutArchive.empty())
      current_.lyingOn = DisksHolding(key);
    run_->keys.push_back(std::move(current_));
    current_ = KeyReport{};
  }

 private:
  // The other disks from which the key's ladder installs the file: where the
  // disk in the drive lacks it, they tell which disk the entry should name.
  std::vector<DiskFolder> DisksHolding(const char* key) {
    const std::string list = std::string(key) + '\0';
    std::vector<DiskFolder> holding;
    for (const DiskFolder& disk : disks_) {
      if (SameText(disk.folder, drive_.folder)) continue;
      DiskProbe probe(request_, values_, archives_, section_, disk.folder);
      WalkSection(list.c_str(), list.size(), folders_, probe);
      if (probe.found()) holding.push_back(disk);
    }
    return holding;
  }

  // The alternative archive lay in the archive folder and missed where the
  // main archive would have had the member: an outcome it changed.
  void NoteCopyPassedOver(const Attempt& attempt) {
    const std::string mainArchive = BoundedJoin(request_.archiveFolder, attempt.entry->archiveName);
    if (mainArchive.empty() || !current_.passedOver.archive.empty()) return;
    const int answer = Answer(archives_, InDrive(request_, drive_.folder, mainArchive.c_str()), attempt.memberPath,
                              attempt.destinationFolder, false);
    if (answer == kMemberNotInArchive || answer == kArchiveOutOfReach) return;
    current_.passedOver = {attempt.entry->archiveName, attempt.memberPath};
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
  const RunFolders& folders_;
  const std::vector<DiskFolder> disks_;
  LanguageRun* run_;
  DiskFolder& drive_;
  KeyReport current_;
  std::vector<char> value_;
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
    const RunFolders folders{
        request.archiveFolder.c_str(), language.code.c_str(), {installation.c_str(), system.c_str(), windows.c_str()}};
    MediumAnswers answers(request, values, archives, section, folders, &run, &(*drives)[i]);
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
        request.sections.empty() ? report->entries : EntriesOf(scriptPath, values, sections);
    languages = LanguagesOf(ArchivesNamed(request, chosen), archives);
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
  report->destinations = SpaceOfDestinations(report->sections);
  FindMediumProblems(report, PlatformConversions());
  MarkAllowedFindings(ScriptAllowances(ScriptTextLines(report->scriptBytes)), request.allowedCodes, &report->findings);
  return true;
}
