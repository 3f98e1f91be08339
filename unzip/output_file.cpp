#include "output_file.h"

#include <cwchar>
#include <iterator>
#include <utility>

#include "file_move.h"
#include "file_names.h"
#include "heap_array.h"
#include "stale_files.h"
#include "temporary_name.h"
#include "unzip_results.h"

namespace {

constexpr wchar_t kLongPathPrefix[] = L"\\\\?\\";
constexpr wchar_t kLongUncPrefix[] = L"\\\\?\\UNC\\";
// The longest prefix LongFolderPath puts in front of a full path.
constexpr int kLongestPrefixLength = static_cast<int>(std::size(kLongUncPrefix)) - 1;
constexpr int kNameAttempts = 64;

// A DunzipResult for a text the file functions read.
int ResultOf(FileText converted) {
  if (converted == FileText::kConverted) return kExtracted;
  return converted == FileText::kOutOfMemory ? kOutOfMemory : kWriteFailed;
}

void Append(wchar_t* text, int* length, const wchar_t* tail) {
  while (*tail != L'\0') text[(*length)++] = *tail++;
  text[*length] = L'\0';
}

// The folder's full path in the long form, with room for a backslash and a
// temporary name behind it. A DunzipResult: kExtracted, kOutOfMemory, or
// kWriteFailed when the folder has no full path.
int LongFolderPath(const char* folder, HeapArray<wchar_t>* path, int* length) {
  HeapArray<wchar_t> wide;
  if (const int result = ResultOf(WidenInFileCodePage(folder, &wide)); result != kExtracted) return result;
  const DWORD fullLength = GetFullPathNameW(wide.get(), 0, nullptr, nullptr);
  if (fullLength == 0) return kWriteFailed;
  HeapArray<wchar_t> full(fullLength);
  if (!full) return kOutOfMemory;
  if (GetFullPathNameW(wide.get(), fullLength, full.get(), nullptr) >= fullLength) return kWriteFailed;

  const int capacity = static_cast<int>(fullLength) + kLongestPrefixLength + 1 + kTemporaryNameLength + 1;
  *path = HeapArray<wchar_t>(static_cast<std::size_t>(capacity));
  if (!*path) return kOutOfMemory;
  wchar_t* const text = path->get();
  *length = 0;
  text[0] = L'\0';
  const wchar_t* rest = full.get();
  if (rest[0] == L'\\' && rest[1] == L'\\') {
    // Already in the long or device form, or a UNC path.
    if ((rest[2] == L'?' || rest[2] == L'.') && rest[3] == L'\\') {
      Append(text, length, rest);
      rest = L"";
    } else {
      Append(text, length, kLongUncPrefix);
      rest += 2;
    }
  } else {
    Append(text, length, kLongPathPrefix);
  }
  Append(text, length, rest);
  if (text[*length - 1] != L'\\') Append(text, length, L"\\");
  return kExtracted;
}

}  // namespace

OutputFile::~OutputFile() {
  // Closed first: an open file cannot be deleted.
  handle_.Close();
  if (temporaryPath_ && !placed_) DeleteFileW(temporaryPath_.get());
}

int OutputFile::Create(const char* destinationFolder) {
  HeapArray<wchar_t> path;
  if (const int result = LongFolderPath(destinationFolder, &path, &folderLength_); result != kExtracted) return result;
  RemoveStaleTemporaryFiles(path.get(), folderLength_);
  // CREATE_NEW: no existing file is ever truncated; a taken name makes way for
  // the next. Shared for reading only: a cleaner, which opens without sharing,
  // passes over a file that is being written.
  DWORD seed = GetTickCount() ^ (GetCurrentProcessId() << 16);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt, seed = seed * 1103515245u + 12345u) {
    WriteTemporaryName(path.get() + folderLength_, seed);
    handle_ = FileHandle(
        CreateFileW(path.get(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (handle_.valid()) {
      temporaryPath_ = std::move(path);
      return kExtracted;
    }
    if (GetLastError() != ERROR_FILE_EXISTS) return kWriteFailed;
  }
  return kWriteFailed;
}

bool OutputFile::Write(const void* data, std::size_t length) {
  DWORD written = 0;
  return WriteFile(handle_.get(), data, static_cast<DWORD>(length), &written, nullptr) && written == length;
}

void OutputFile::SetModificationTime(const FILETIME& time) { SetFileTime(handle_.get(), nullptr, nullptr, &time); }

int OutputFile::PutInPlace(const char* fileName) {
  // Open until the move is done, so that a cleaner never takes the finished
  // file for a killed run's; shared for deleting, which the move needs. The
  // writer's handle is closed, since a late write error shows in its close.
  const FileHandle held(CreateFileW(temporaryPath_.get(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!held.valid() || !handle_.Close()) return kWriteFailed;
  HeapArray<wchar_t> name;
  if (const int result = ResultOf(WidenInFileCodePage(fileName, &name)); result != kExtracted) return result;
  const std::size_t nameLength = std::wcslen(name.get());
  HeapArray<wchar_t> target(static_cast<std::size_t>(folderLength_) + nameLength + 1);
  if (!target) return kOutOfMemory;
  std::wmemcpy(target.get(), temporaryPath_.get(), static_cast<std::size_t>(folderLength_));
  std::wmemcpy(target.get() + folderLength_, name.get(), nameLength + 1);
  placed_ = MoveIntoPlace(temporaryPath_.get(), target.get());
  return placed_ ? kExtracted : kWriteFailed;
}
