/*
 * Stands in for GetDiskFreeSpaceExW while a FreeSpaceDouble lives. The constructor builds patch_
 * over that kernel32.dll function for the module GetModuleHandleA(nullptr) returns, then points
 * the file's single current pointer at its answers. Each call records the folder asked, then gives
 * the free bytes set by Answer for that folder, or else the constructor's otherwise value.
 */
#include "free_space_double.h"

namespace {

FreeSpaceDouble::Answers* current = nullptr;

// Strips trailing backslashes and upper-cases ASCII letters, so "c:\dest\" and "C:\DEST" share one
// answer.
std::string FolderKey(std::string folder) {
  while (!folder.empty() && folder.back() == '\\') folder.pop_back();
  for (char& c : folder) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return folder;
}

std::string Narrow(const wchar_t* wide) {
  const int length = WideCharToMultiByte(CP_ACP, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  std::string text(length > 0 ? static_cast<std::size_t>(length) : 1u, '\0');
  WideCharToMultiByte(CP_ACP, 0, wide, -1, &text[0], length, nullptr, nullptr);
  // Drops the terminator that the length counts. A failed conversion leaves an empty string.
  text.resize(text.size() - 1);
  return text;
}

BOOL WINAPI AnsweredGetDiskFreeSpaceExW(LPCWSTR folder, PULARGE_INTEGER available, PULARGE_INTEGER total,
                                        PULARGE_INTEGER totalFree) {
  const std::string asked = Narrow(folder);
  current->asked.push_back(asked);
  const auto found = current->byFolder.find(FolderKey(asked));
  const long long freeBytes = found != current->byFolder.end() ? found->second : current->otherwise;
  // A negative amount makes the call fail with ERROR_ACCESS_DENIED.
  if (freeBytes < 0) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  for (PULARGE_INTEGER answer : {available, total, totalFree}) {
    if (answer != nullptr) answer->QuadPart = static_cast<ULONGLONG>(freeBytes);
  }
  return TRUE;
}

}  // namespace

// The patch is in place a moment before the answers are current, and after:
// nothing asks in between.
FreeSpaceDouble::FreeSpaceDouble(long long otherwise)
    : answers_{otherwise, {}, {}},
      patch_(GetModuleHandleA(nullptr), "kernel32.dll", "GetDiskFreeSpaceExW",
             AsReplacement(&AnsweredGetDiskFreeSpaceExW)) {
  current = &answers_;
}

FreeSpaceDouble::~FreeSpaceDouble() { current = nullptr; }

void FreeSpaceDouble::Answer(const std::string& folder, long long freeBytes) {
  answers_.byFolder[FolderKey(folder)] = freeBytes;
}
