#include "output_file.h"

#include <iterator>
#include <utility>

#include "heap_array.h"
#include "unzip_results.h"

namespace {

constexpr wchar_t kLongPathPrefix[] = L"\\\\?\\";
constexpr wchar_t kLongUncPrefix[] = L"\\\\?\\UNC\\";
// The longest prefix LongFolderPath puts in front of a full path.
constexpr int kLongestPrefixLength = static_cast<int>(std::size(kLongUncPrefix)) - 1;
constexpr int kTemporaryNameLength = 14;
constexpr int kNameAttempts = 64;

// The code page the ANSI file functions read names in.
UINT FileCodePage() { return AreFileApisANSI() ? CP_ACP : CP_OEMCP; }

// The text as the ANSI file functions read it: in their code page, invalid
// characters not refused. A DunzipResult: kExtracted, kOutOfMemory, or
// kWriteFailed when the text has no such form.
int WidenInFileCodePage(const char* text, HeapArray<wchar_t>* wide) {
  const int length = MultiByteToWideChar(FileCodePage(), 0, text, -1, nullptr, 0);
  if (length == 0) return kWriteFailed;
  *wide = HeapArray<wchar_t>(static_cast<std::size_t>(length));
  if (!*wide) return kOutOfMemory;
  return MultiByteToWideChar(FileCodePage(), 0, text, -1, wide->get(), length) != 0 ? kExtracted : kWriteFailed;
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
  if (const int result = WidenInFileCodePage(folder, &wide); result != kExtracted) return result;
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

// "dz", the number in eight hex digits, ".tmp".
void WriteTemporaryName(wchar_t* name, DWORD number) {
  int length = 0;
  Append(name, &length, L"dz");
  for (int shift = 28; shift >= 0; shift -= 4) name[length++] = L"0123456789abcdef"[(number >> shift) & 0xF];
  Append(name, &length, L".tmp");
}

}  // namespace

OutputFile::~OutputFile() {
  // Closed first: an open file cannot be deleted.
  handle_.Close();
  if (temporaryPath_ && !placed_) DeleteFileW(temporaryPath_.get());
}

int OutputFile::Create(const char* destinationFolder) {
  int folderLength = 0;
  HeapArray<wchar_t> path;
  if (const int result = LongFolderPath(destinationFolder, &path, &folderLength); result != kExtracted) return result;
  // CREATE_NEW: no existing file is ever truncated; a taken name makes way for the next.
  DWORD seed = GetTickCount() ^ (GetCurrentProcessId() << 16);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt, seed = seed * 1103515245u + 12345u) {
    WriteTemporaryName(path.get() + folderLength, seed);
    handle_ =
        FileHandle(CreateFileW(path.get(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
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

int OutputFile::PutInPlace(const char* finalPath) {
  if (!handle_.Close()) return kWriteFailed;
  HeapArray<wchar_t> target;
  if (const int result = WidenInFileCodePage(finalPath, &target); result != kExtracted) return result;
  placed_ = MoveFileExW(temporaryPath_.get(), target.get(), MOVEFILE_REPLACE_EXISTING) != 0;
  return placed_ ? kExtracted : kWriteFailed;
}
