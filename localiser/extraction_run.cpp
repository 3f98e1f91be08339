#include "extraction_run.h"

#include <windows.h>

#include "attempt_paths.h"
#include "file_entry.h"
#include "result_reaction.h"
#include "text.h"
#include "unzip_binding.h"
#include "unzip_command_filling.h"

namespace {

UnzipCommand g_command;
// Offset 12 of the record points here; the localiser itself never touches it.
char g_emptyText[256];

constexpr std::size_t kKeyListCapacity = 500;

bool FileExists(const char* path) {
  WIN32_FIND_DATAA data;
  HANDLE search = FindFirstFileA(path, &data);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  return true;
}

// The disk prompt; true when the user answered OK.
bool AskForDisk(const char* label, const char* archivePath, const char* memberPath) {
  // wsprintfA writes at most 1024 characters, so these buffers can't overflow; a
  // caption with a very long member path is cut there, which only shows less.
  char text[1025];
  char caption[1025];
  wsprintfA(text, "%s %s %s", "Please insert", label, "in source drive");
  wsprintfA(caption, "%s:%s", archivePath, memberPath);
  return MessageBoxA(nullptr, text, caption, MB_OKCANCEL | MB_ICONINFORMATION) == IDOK;
}

// The archive of this attempt: an alternative archive present in the archive
// folder wins, whatever the switches say. False when no usable path fits.
bool BuildArchivePath(char (&archivePath)[kArchivePathCapacity], const char* archiveFolder, const FileEntry& entry,
                      const KeySwitches& switches) {
  char alternativePath[kArchivePathCapacity];
  if (JoinPath(alternativePath, archiveFolder, entry.alternativeArchiveName) && FileExists(alternativePath)) {
    return CopyText(archivePath, alternativePath);
  }
  const char* name = switches.useAlternativeArchive ? entry.alternativeArchiveName : entry.archiveName;
  return JoinPath(archivePath, archiveFolder, name);
}

}  // namespace

int ExtractSectionFiles(const char* sectionName, const char* archiveFolder, const char* systemFolder,
                        const char* scriptPath, const char* installationFolder, const char* languageCode,
                        const char* windowsFolder) {
  const FolderSet folders{installationFolder, systemFolder, windowsFolder};
  InitUnzipCommand(g_command);
  char destinationFolder[kDestinationCapacity];
  if (!CopyText(destinationFolder, installationFolder)) return 0;
  char keyList[kKeyListCapacity];
  GetPrivateProfileStringA(sectionName, nullptr, "", keyList, sizeof keyList, scriptPath);

  KeySwitches switches{};
  std::size_t keyPosition = 0;
  while (keyPosition < kKeyListCapacity && keyList[keyPosition] != '\0') {
    const char* key = keyList + keyPosition;
    char value[kValueCapacity];
    GetPrivateProfileStringA(sectionName, key, "", value, sizeof value, scriptPath);
    const FileEntry entry = SplitFileEntry(value);

    char archivePath[kArchivePathCapacity];
    char memberPath[kMemberPathCapacity];
    const char* memberFolder = switches.useFallbackFolder ? entry.fallbackFolder : languageCode;
    // An entry whose paths can't be built whole is skipped: a cut path would name
    // another file.
    const bool usable =
        UpdateDestinationFolder(destinationFolder, entry.destinationKeyword, folders) != DestinationUpdate::kTooLong &&
        BuildArchivePath(archivePath, archiveFolder, entry, switches) &&
        BuildMemberPath(memberPath, memberFolder, entry.subFolder, key);

    NextStep next = NextStep::kNextKey;
    const char* promptLabel = "";
    if (usable) {
      PrepareUnzipCall(g_command, archivePath, g_emptyText, memberPath, destinationFolder);
      next = ReactToResult(g_unzipBinding.dunzip(&g_command), entry, switches, &promptLabel);
    }
    if (next == NextStep::kDiskPrompt && !AskForDisk(promptLabel, archivePath, memberPath)) return -2;
    if (next == NextStep::kNextKey) {
      keyPosition += BoundedLength(key, kKeyListCapacity - keyPosition) + 1;
      switches = KeySwitches{};
    }
  }
  return 0;
}
