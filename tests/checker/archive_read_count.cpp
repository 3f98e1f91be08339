#include "archive_read_count.h"

namespace {

ArchiveReadCount::Counted* current = nullptr;
decltype(&CreateFileA) realCreateFileA = nullptr;
decltype(&ReadFile) realReadFile = nullptr;
decltype(&CloseHandle) realCloseHandle = nullptr;

std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// Matches the whole file name at the path's end: for MAIN.ZIP, C:\ARC\main.zip matches once
// upper-cased, but C:\ARC\XMAIN.ZIP does not, since a backslash or nothing must come before the
// name.
bool NamesCountedFile(const char* path) {
  const std::string upper = Upper(path);
  const std::string& name = current->name;
  return upper.size() >= name.size() && upper.compare(upper.size() - name.size(), name.size(), name) == 0 &&
         (upper.size() == name.size() || upper[upper.size() - name.size() - 1] == '\\');
}

HANDLE WINAPI CountedCreateFileA(LPCSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                                 DWORD disposition, DWORD flags, HANDLE model) {
  const HANDLE handle = realCreateFileA(path, access, share, security, disposition, flags, model);
  if (current != nullptr && handle != INVALID_HANDLE_VALUE && NamesCountedFile(path)) current->handles.insert(handle);
  return handle;
}

BOOL WINAPI CountedReadFile(HANDLE file, LPVOID buffer, DWORD length, LPDWORD read, LPOVERLAPPED overlapped) {
  const BOOL done = realReadFile(file, buffer, length, read, overlapped);
  // Bytes count only for a read that succeeded, reported its length and went through a handle of
  // the archive.
  if (current != nullptr && done && read != nullptr && current->handles.count(file) != 0) current->bytes += *read;
  return done;
}

// A handle's value is used again once it is closed, maybe for another file.
BOOL WINAPI CountedCloseHandle(HANDLE handle) {
  if (current != nullptr) current->handles.erase(handle);
  return realCloseHandle(handle);
}

}  // namespace

// The patches are in place a moment before the count is current, and after:
// nothing opens or reads in between.
ArchiveReadCount::ArchiveReadCount(const std::string& name)
    : counted_{Upper(name), {}, 0},
      open_(GetModuleHandleA(nullptr), "kernel32.dll", "CreateFileA", AsReplacement(&CountedCreateFileA)),
      read_(GetModuleHandleA(nullptr), "kernel32.dll", "ReadFile", AsReplacement(&CountedReadFile)),
      close_(GetModuleHandleA(nullptr), "kernel32.dll", "CloseHandle", AsReplacement(&CountedCloseHandle)) {
  realCreateFileA = open_.original<decltype(&CreateFileA)>();
  realReadFile = read_.original<decltype(&ReadFile)>();
  realCloseHandle = close_.original<decltype(&CloseHandle)>();
  current = &counted_;
}

ArchiveReadCount::~ArchiveReadCount() { current = nullptr; }
