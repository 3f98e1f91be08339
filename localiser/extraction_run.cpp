#include "extraction_run.h"

#include <windows.h>

#include "disk_prompt.h"
#include "file_presence.h"
#include "key_ladder.h"
#include "script_reads.h"
#include "unzip_binding.h"
#include "unzip_command_filling.h"

namespace {

UnzipCommand g_command;
// Offset 12 of the record points here; the localiser itself never touches it.
char g_emptyText[kEmptyTextCapacity];

// The ladder's questions answered by the script, the unzip library and the user.
class PlatformAnswers final : public AttemptAnswers {
 public:
  PlatformAnswers(const char* sectionName, const char* scriptPath)
      : sectionName_(sectionName), scriptPath_(scriptPath) {}

  bool ReadValue(const char* key, char** value, std::size_t* size) override {
    const bool whole = ReadScriptValue(value_, sectionName_, key, scriptPath_);
    *value = value_.text();
    *size = value_.size();
    return whole;
  }

  bool ArchiveExists(const char* archivePath) override { return FileExists(archivePath); }

  int Extract(const Attempt& attempt) override {
    PrepareUnzipCall(g_command, attempt.archivePath, g_emptyText, attempt.memberPath, attempt.destinationFolder);
    return g_unzipBinding.dunzip(&g_command);
  }

  // The disk prompt; true when the user answered OK.
  bool AskForDisk(const char* label, const Attempt& attempt) override {
    // wsprintfA writes no more than these buffers hold; a very long label or
    // member path is cut there, which only shows less.
    char text[kFormattedTextCapacity];
    char caption[kFormattedTextCapacity];
    wsprintfA(text, kPromptTextFormat, kPromptTextLead, label, kPromptTextTail);
    wsprintfA(caption, kPromptCaptionFormat, attempt.archivePath, attempt.memberPath);
    return MessageBoxA(nullptr, text, caption, MB_OKCANCEL | MB_ICONINFORMATION) == IDOK;
  }

  void KeyDone(const char*, const KeyOutcome&) override {}

 private:
  const char* sectionName_;
  const char* scriptPath_;
  ReadBuffer value_;
};

}  // namespace

int ExtractSectionFiles(const char* sectionName, const char* archiveFolder, const char* systemFolder,
                        const char* scriptPath, const char* installationFolder, const char* languageCode,
                        const char* windowsFolder) {
  InitUnzipCommand(g_command);
  ReadBuffer keyList;
  const std::size_t keyListLength = ReadKeyList(keyList, sectionName, scriptPath);
  const RunFolders folders{archiveFolder, languageCode, {installationFolder, systemFolder, windowsFolder}};
  PlatformAnswers answers(sectionName, scriptPath);
  return WalkSection(keyList.text(), keyListLength, folders, answers);
}
