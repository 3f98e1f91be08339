#include "file_move.h"

#include <windows.h>

#include <cstddef>
#include <iterator>

namespace {

// The waits between the tries, short at first: a scanner holds a file for a
// few milliseconds, and the extraction's caller waits for every one.
constexpr DWORD kWaitsBetweenTries[] = {10, 20, 40, 80, 160, 250, 250, 250};

// The answers of a move that another program's open of either file gives.
bool MayPass(DWORD error) {
  return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

// Windows refuses to move a file over a read-only file or a folder, with the
// same ERROR_ACCESS_DENIED as a passing refusal, so the target tells them
// apart. Wine replaces a read-only file: refused here too, as on Windows.
bool MayReplace(const wchar_t* target) {
  const DWORD attributes = GetFileAttributesW(target);
  return attributes == INVALID_FILE_ATTRIBUTES ||
         (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) == 0;
}

}  // namespace

bool MoveIntoPlace(const wchar_t* source, const wchar_t* target) {
  if (!MayReplace(target)) return false;
  for (std::size_t tried = 0;; ++tried) {
    if (MoveFileExW(source, target, MOVEFILE_REPLACE_EXISTING)) return true;
    if (tried == std::size(kWaitsBetweenTries) || !MayPass(GetLastError()) || !MayReplace(target)) return false;
    Sleep(kWaitsBetweenTries[tried]);
  }
}
