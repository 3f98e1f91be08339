#include "system_library.h"

#include "bounded_text.h"

HMODULE LoadSystemLibrary(const char* fileName) {
  HMODULE library = LoadLibraryExA(fileName, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  // Windows before 8 without its loader update refuses the flag as a bad
  // parameter; the full path names the same file there.
  if (library != nullptr || GetLastError() != ERROR_INVALID_PARAMETER) return library;
  char path[MAX_PATH];
  const UINT length = GetSystemDirectoryA(path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  // Only a root folder ends in a backslash already.
  if (path[length - 1] != '\\' && !AppendText(path, "\\")) return nullptr;
  if (!AppendText(path, fileName)) return nullptr;
  // The library's own imports then come from its folder too.
  return LoadLibraryExA(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}
