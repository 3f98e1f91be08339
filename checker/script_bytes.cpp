#include "script_bytes.h"

#include <windows.h>

#include "file_handle.h"
#include "profile_text.h"

namespace {

std::string OpenErrorInWords(const std::string& path, DWORD error) {
  switch (error) {
    case ERROR_SHARING_VIOLATION:
      return "another program holds it open and lets no other program read it";
    case ERROR_LOCK_VIOLATION:
      return "another program has locked part of it";
    case ERROR_ACCESS_DENIED: {
      const DWORD attributes = GetFileAttributesA(path.c_str());
      if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return "it is a folder";
      return "access to it is denied";
    }
    default:
      break;
  }
  return "the platform answers error " + std::to_string(error);
}

}  // namespace

bool ReadScriptBytes(const std::string& scriptPath, std::string* bytes, std::string* problem) {
  const std::string cannot = "cannot read the script " + scriptPath + ": ";
  // Opened as the profile functions open it.
  FileHandle file(CreateFileA(scriptPath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr));
  if (!file.valid()) {
    *problem = cannot + OpenErrorInWords(scriptPath, GetLastError());
    return false;
  }
  if (GetFileType(file.get()) != FILE_TYPE_DISK) {
    *problem = cannot + "it is no file on a disk but a pipe or a device, which the profile functions read nothing of";
    return false;
  }
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file.get(), &size)) {
    *problem = cannot + OpenErrorInWords(scriptPath, GetLastError());
    return false;
  }
  if (static_cast<unsigned long long>(size.QuadPart) > kScriptSizeCeiling) {
    *problem = cannot + "it holds " + std::to_string(size.QuadPart) + " bytes, more than the " +
               std::to_string(kScriptSizeCeiling) +
               " the checker reads; the profile functions read the whole file into memory, and may read nothing of "
               "a file that large";
    return false;
  }
  bytes->assign(static_cast<std::size_t>(size.QuadPart), '\0');
  // In reads no larger than the localiser's largest.
  std::size_t at = 0;
  while (at < bytes->size()) {
    const std::size_t wanted = bytes->size() - at < kReadSizeCeiling ? bytes->size() - at : kReadSizeCeiling;
    DWORD read = 0;
    if (!ReadFile(file.get(), &(*bytes)[at], static_cast<DWORD>(wanted), &read, nullptr)) {
      *problem = cannot + OpenErrorInWords(scriptPath, GetLastError());
      return false;
    }
    if (read == 0) break;
    at += read;
  }
  // A file that shrank while it was read ends where the reads ended.
  bytes->resize(at);
  return true;
}
