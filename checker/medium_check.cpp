#include "medium_check.h"

#include <windows.h>

#include <algorithm>

#include "archive_names.h"
#include "command_lookup.h"
#include "entry_findings.h"
#include "file_presence.h"
#include "key_ladder.h"
#include "name_misses.h"
#include "profile_text.h"
#include "replaced_files.h"
#include "result_words.h"
#include "script_file_check.h"
#include "script_reads.h"
#include "shown_prompt.h"
#include "text.h"
#include "unzip_command_filling.h"
#include "unzip_results.h"
#include "working_values.h"

namespace {

// Stand-ins for folders the request leaves open; only their keywords are shown.
const char kInstallationStandIn[] = "C:\\INSTALLDIR";
const char kSystemStandIn[] = "C:\\WINDOWS\\SYSTEM";
const char kWindowsStandIn[] = "C:\\WINDOWS";

// The value as the localiser reads it; false when it can't be read whole.
bool ReadWholeValue(const std::string& scriptPath, const std::string& section, const std::string& key,
                    std::string* value) {
  ReadBuffer buffer;
  const bool whole = ReadScriptValue(buffer, section.c_str(), key.c_str(), scriptPath.c_str());
  *value = buffer.text();
  return whole;
}

// The whole names of a list read, keys as the localiser walks them.
std::vector<std::string> NamesOf(const char* list, std::size_t length) {
  std::vector<std::string> names;
  std::size_t position = 0;
  while (const char* name = KeyAt(list, length, position)) {
    names.emplace_back(name);
    position += names.back().size() + 1;
  }
  return names;
}

std::vector<std::string> SectionNames(const std::string& scriptPath) {
  ReadBuffer names;
  const std::size_t length = ReadSectionNames(names, scriptPath.c_str());
  return NamesOf(names.text(), length);
}

bool SameText(const std::string& a, const std::string& b) { return EqualsIgnoringCase(a.c_str(), b.c_str()); }

std::string JoinedPath(const std::string& folder, const std::string& name) {
  char path[kArchivePathCapacity];
  return JoinPath(path, folder.c_str(), name.c_str()) ? std::string(path) : std::string();
}

bool IsFolder(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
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

// Every first-level folder of the archives the entries name, and "eng", the
// language of a profile without one.
std::vector<std::string> LanguagesOf(const std::vector<std::string>& archivePaths) {
  std::vector<std::string> languages{"eng"};
  for (const std::string& path : archivePaths) {
    ArchiveNames archive;
    if (!archive.Read(path)) continue;
    for (const StoredName& member : archive.names()) AddLanguageOfMember(member, &languages);
  }
  std::sort(languages.begin() + 1, languages.end());
  return languages;
}

std::string SkipReason(KeySkip skip) {
  switch (skip) {
    case KeySkip::kValueTooLong:
      return "its value is longer than the localiser reads (" + std::to_string(kReadSizeCeiling) + " bytes)";
    case KeySkip::kNoArchiveName:
      return "it names no archive";
    case KeySkip::kDestinationTooLong:
      return "its destination folder would be longer than the localiser can build";
    case KeySkip::kArchivePathTooLong:
      return "its archive path would be longer than the localiser can build";
    case KeySkip::kMemberPathTooLong:
    case KeySkip::kNone:
      break;
  }
  return "its member path would be longer than the localiser can build";
}

// The ladder's questions answered from the archive folder through our unzip
// library's own lookup; every disk prompt is answered Cancel.
class MediumAnswers final : public AttemptAnswers {
 public:
  MediumAnswers(const CheckRequest& request, const std::string& scriptPath, const std::string& section,
                LanguageRun* run)
      : request_(request), scriptPath_(scriptPath), section_(section), run_(run) {}

  bool ReadValue(const char* key, char** value, std::size_t* size) override {
    const bool whole = ReadScriptValue(value_, section_.c_str(), key, scriptPath_.c_str());
    *value = value_.text();
    *size = value_.size();
    return whole;
  }

  bool ArchiveExists(const char* archivePath) override { return FileExists(archivePath); }

  int Extract(const Attempt& attempt) override {
    UnzipCommand command;
    InitUnzipCommand(command);
    PrepareUnzipCall(command, attempt.archivePath, emptyText_, attempt.memberPath, attempt.destinationFolder);
    ArchiveFile archive;
    LocatedMember member;
    char outputPath[kOutputPathCapacity];
    int result = DunzipResultOf(LookUpCommand(&command, archive, &member, outputPath));
    const bool destinationGiven = DestinationGiven(*attempt.destination);
    if (result == kExtracted && destinationGiven && !IsFolder(attempt.destinationFolder)) result = kWriteFailed;
    current_.attempts.push_back({attempt.archivePath, attempt.memberPath, attempt.destinationFolder, result});
    current_.archivePath = attempt.archivePath;
    current_.memberPath = attempt.memberPath;
    current_.destinationFolder = destinationGiven ? attempt.destinationFolder : "";
    current_.source = attempt.fallbackFolder       ? FileSource::kFallbackFolder
                      : attempt.alternativeArchive ? FileSource::kAlternativeArchive
                                                   : FileSource::kLanguageCopy;
    return result;
  }

  bool AskForDisk(const char* label, const Attempt& attempt) override {
    current_.promptText = ShownPromptText(label);
    current_.promptCaption = ShownPromptCaption(attempt.archivePath, attempt.memberPath);
    return false;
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
        current_.skipReason = SkipReason(outcome.skip);
        break;
      case KeyEnd::kAnswered:
        current_.fate = outcome.lastResult == kExtracted            ? KeyFate::kInstalled
                        : outcome.lastResult == kMemberNotInArchive ? KeyFate::kNotFound
                                                                    : KeyFate::kRefused;
        if (current_.fate == KeyFate::kRefused) current_.refusal = ResultInWords(outcome.lastResult);
        break;
    }
    run_->keys.push_back(std::move(current_));
    current_ = KeyReport{};
  }

 private:
  // Whether the folder the rule starts from is a real one of the request.
  bool DestinationGiven(const DestinationRule& destination) const {
    if (destination.base == &FolderSet::installationFolder) return request_.installationFolderGiven;
    if (destination.base == &FolderSet::windowsFolder) return request_.windowsFolderGiven;
    return request_.systemFolderGiven;
  }

  const CheckRequest& request_;
  const std::string& scriptPath_;
  const std::string& section_;
  LanguageRun* run_;
  KeyReport current_;
  ReadBuffer value_;
  char emptyText_[kEmptyTextCapacity] = "";
};

std::string CancelEnds(std::size_t unreached) {
  if (unreached == 0) return "Cancel ends the run";
  if (unreached == 1) return "Cancel ends the run and 1 later key is not installed";
  return "Cancel ends the run and " + std::to_string(unreached) + " later keys are not installed";
}

void AddRunFindings(const std::string& section, const LanguageRun& run, std::vector<Finding>* findings) {
  std::size_t unreached = 0;
  for (const KeyReport& key : run.keys) unreached += key.fate == KeyFate::kNotReached;
  for (const KeyReport& key : run.keys) {
    const auto add = [&](Grade grade, std::string reason) {
      findings->push_back({grade, section, key.key, run.language, std::move(reason)});
    };
    switch (key.fate) {
      case KeyFate::kNotFound:
        add(Grade::kError, "not installed: in no language folder and not under the fall-back folder (" +
                               std::to_string(key.attempts.size()) + " places tried)");
        break;
      case KeyFate::kRefused:
        add(Grade::kError, "not installed: " + key.refusal);
        break;
      case KeyFate::kSkipped:
        // An entry without archive name is told once, by the entry's own findings.
        if (key.skip != KeySkip::kNoArchiveName) add(Grade::kError, "the entry is skipped: " + key.skipReason);
        break;
      case KeyFate::kDiskPrompt:
        add(Grade::kWarning, "needs another disk: " + key.archivePath.substr(key.archivePath.rfind('\\') + 1) +
                                 " is not in the archive folder, so the user is asked \"" + key.promptText + "\"; " +
                                 CancelEnds(unreached));
        break;
      case KeyFate::kInstalled:
      case KeyFate::kNotReached:
        break;
    }
  }
}

void CheckSection(const CheckRequest& request, const std::string& scriptPath, const std::string& section,
                  const std::vector<std::string>& languages, MediumReport* report) {
  SectionReport sectionReport{section, {}};
  ReadBuffer keyList;
  const std::size_t keyListLength = ReadKeyList(keyList, section.c_str(), scriptPath.c_str());
  const std::vector<std::string> keys = NamesOf(keyList.text(), keyListLength);
  if (keys.empty()) {
    report->findings.push_back(
        {Grade::kError, section, "", "", "the section is not in the script or has no keys: nothing is installed"});
  }

  for (std::size_t i = 0; i < keys.size(); ++i) {
    std::size_t times = 0;
    for (std::size_t j = 0; j < keys.size(); ++j) times += SameText(keys[i], keys[j]);
    bool first = true;
    for (std::size_t j = 0; j < i; ++j) first = first && !SameText(keys[i], keys[j]);
    if (times > 1 && first) {
      report->findings.push_back({Grade::kWarning, section, keys[i], "",
                                  "the key appears " + std::to_string(times) +
                                      " times: only the first value is ever read, and the file is worked on " +
                                      std::to_string(times) + " times"});
    }
    if (!first) continue;
    std::string value;
    if (!ReadWholeValue(scriptPath, section, keys[i], &value)) continue;
    FindEntryProblems(section, keys[i], value, &report->findings);

    std::vector<char> entryText(value.begin(), value.end());
    entryText.push_back('\0');
    const FileEntry entry = SplitFileEntry(entryText.data(), entryText.size());
    const std::string alternative = JoinedPath(request.archiveFolder, entry.alternativeArchiveName);
    if (NamesAlternativeArchive(entry) && !alternative.empty() && FileExists(alternative.c_str())) {
      report->findings.push_back({Grade::kWarning, section, keys[i], "",
                                  std::string("the alternative archive ") + entry.alternativeArchiveName +
                                      " is in the archive folder: it serves every attempt, so members only in " +
                                      entry.archiveName + " are never found"});
    }
  }

  const std::string installation = request.installationFolderGiven ? request.installationFolder : kInstallationStandIn;
  const std::string system = request.systemFolderGiven ? request.systemFolder : kSystemStandIn;
  const std::string windows = request.windowsFolderGiven ? request.windowsFolder : kWindowsStandIn;
  for (const std::string& language : languages) {
    LanguageRun run{language, {}};
    MediumAnswers answers(request, scriptPath, section, &run);
    const RunFolders folders{
        request.archiveFolder.c_str(), language.c_str(), {installation.c_str(), system.c_str(), windows.c_str()}};
    WalkSection(keyList.text(), keyListLength, folders, answers);
    for (std::size_t k = run.keys.size(); k < keys.size(); ++k) {
      KeyReport unreached;
      unreached.key = keys[k];
      run.keys.push_back(std::move(unreached));
    }
    AddRunFindings(section, run, &report->findings);
    sectionReport.runs.push_back(std::move(run));
  }
  FindMemberNameMisses(sectionReport, &report->findings);
  FindReplacedFiles(sectionReport, &report->findings);
  report->sections.push_back(std::move(sectionReport));
}

std::vector<std::string> ArchivesNamed(const CheckRequest& request, const std::string& scriptPath,
                                       const std::vector<std::string>& sections) {
  std::vector<std::string> paths;
  for (const std::string& section : sections) {
    ReadBuffer keyList;
    const std::size_t keyListLength = ReadKeyList(keyList, section.c_str(), scriptPath.c_str());
    for (const std::string& key : NamesOf(keyList.text(), keyListLength)) {
      ReadBuffer value;
      ReadScriptValue(value, section.c_str(), key.c_str(), scriptPath.c_str());
      const FileEntry entry = SplitFileEntry(value.text(), value.size());
      for (const char* name : {entry.archiveName, entry.alternativeArchiveName}) {
        const std::string path = JoinedPath(request.archiveFolder, name);
        if (name[0] == '\0' || path.empty() || std::find(paths.begin(), paths.end(), path) != paths.end()) continue;
        paths.push_back(path);
      }
    }
  }
  return paths;
}

}  // namespace

bool CheckMedium(const CheckRequest& request, MediumReport* report, std::string* problem) {
  char scriptPath[kFieldCapacity];
  if (!JoinPath(scriptPath, request.scriptFolder.c_str(), "MERAVINT.INI")) {
    *problem = "the script folder " + request.scriptFolder + " is too long for the localiser";
    return false;
  }
  if (!FileExists(scriptPath) || IsFolder(scriptPath)) {
    *problem = std::string("no script: ") + scriptPath + " does not exist";
    return false;
  }
  if (!IsFolder(request.archiveFolder)) {
    *problem = "no archive folder: " + request.archiveFolder + " is not a folder";
    return false;
  }
  report->scriptPath = scriptPath;
  report->archiveFolder = request.archiveFolder;
  FindScriptFileProblems(scriptPath, &report->findings);
  const std::vector<std::string> sections = request.sections.empty() ? SectionNames(scriptPath) : request.sections;
  const std::vector<std::string> languages =
      request.languages.empty() ? LanguagesOf(ArchivesNamed(request, scriptPath, sections)) : request.languages;
  for (const std::string& section : sections) CheckSection(request, scriptPath, section, languages, report);
  MergeLanguages(&report->findings);
  return true;
}
