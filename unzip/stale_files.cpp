#include "stale_files.h"

#include <windows.h>

#include <cwchar>

#include "temporary_name.h"

void RemoveStaleTemporaryFiles(wchar_t* path, int folderLength) {
  wchar_t* const name = path + folderLength;
  std::wmemcpy(name, kTemporaryNamePattern, sizeof kTemporaryNamePattern / sizeof kTemporaryNamePattern[0]);
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileExW(path, FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || !IsTemporaryName(found.cFileName)) continue;
    std::wmemcpy(name, found.cFileName, kTemporaryNameLength + 1);
    // Without sharing, the open fails while any writer holds the file, in this
    // process or another; the close of the one handle removes it.
    const HANDLE stale = CreateFileW(path, DELETE, 0, nullptr, OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (stale != INVALID_HANDLE_VALUE) CloseHandle(stale);
  } while (FindNextFileW(search, &found));
  FindClose(search);
}
