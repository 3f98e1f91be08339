#include "extraction_run.h"

#include <windows.h>

#include "attempt_paths.h"
#include "file_entry.h"
#include "result_reaction.h"
#include "script_reads.h"
#include "text.h"
#include "unzip_binding.h"
#include "unzip_command_filling.h"

namespace {

UnzipCommand g_command;
// Offset 12 of the record points here; the localiser itself never touches it.
char g_emptyText[256];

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
  // very long label or member path is cut there, which only shows less.
  char text[1025];
  char caption[1025];
  wsprintfA(text, "%s %s %s", "Please insert", label, "in source drive");
  wsprintfA(caption, "%s:%s", archivePath, memberPath);
  return MessageBoxA(nullptr, text, caption, MB_OKCANCEL | MB_ICONINFORMATION) == IDOK;
}

// The archive of this attempt: an alternative archive present in the archive
// folder wins, whatever the switches say. An empty alternative names no file, so
// the bare archive folder is never tested nor used. False when no usable path fits.
bool BuildArchivePath(char (&archivePath)[kArchivePathCapacity], const char* archiveFolder, const FileEntry& entry,
                      const KeySwitches& switches) {
  const bool alternativeNamed = entry.alternativeArchiveName[0] != '\0';
  char alternativePath[kArchivePathCapacity];
  if (alternativeNamed && JoinPath(alternativePath, archiveFolder, entry.alternativeArchiveName) &&
      FileExists(alternativePath)) {
    return CopyText(archivePath, alternativePath);
  }
  const bool useAlternative = switches.useAlternativeArchive && alternativeNamed;
  return JoinPath(archivePath, archiveFolder, useAlternative ? entry.alternativeArchiveName : entry.archiveName);
}

}  // namespace

int ExtractSectionFiles(const char* sectionName, const char* archiveFolder, const char* systemFolder,
                        const char* scriptPath, const char* installationFolder, const char* languageCode,
                        const char* windowsFolder) {
  const FolderSet folders{installationFolder, systemFolder, windowsFolder};
  InitUnzipCommand(g_command);
  char destinationFolder[kDestinationCapacity];
  if (!CopyText(destinationFolder, installationFolder)) return 0;
  ReadBuffer keyList;
  const std::size_t keyListLength = ReadKeyList(keyList, sectionName, scriptPath);
  ReadBuffer value;

  KeySwitches switches{};
  std::size_t keyPosition = 0;
  while (const char* key = KeyAt(keyList.text(), keyListLength, keyPosition)) {
    // A value too long to read whole and an entry that names no archive are
    // skipped before anything of the run changes. An entry whose paths can't be
    // built whole is skipped too: a cut path would name another file.
    const bool readWhole = ReadValue(value, sectionName, key, scriptPath);
    const FileEntry entry = SplitFileEntry(value.text(), value.size());
    char archivePath[kArchivePathCapacity];
    char memberPath[kMemberPathCapacity];
    const char* memberFolder = switches.useFallbackFolder ? entry.fallbackFolder : languageCode;
    const bool usable =
        readWhole && entry.archiveName[0] != '\0' &&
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
      keyPosition += BoundedLength(key, keyListLength - keyPosition) + 1;
      switches = KeySwitches{};
    }
  }
  return 0;
}
