#include "output_file.h"

#include <iterator>
#include <utility>

#include "heap_array.h"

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
// characters not refused.
HeapArray<wchar_t> WidenInFileCodePage(const char* text) {
  const int length = MultiByteToWideChar(FileCodePage(), 0, text, -1, nullptr, 0);
  if (length == 0) return {};
  HeapArray<wchar_t> wide(static_cast<std::size_t>(length));
  if (wide && MultiByteToWideChar(FileCodePage(), 0, text, -1, wide.get(), length) == 0) wide = HeapArray<wchar_t>();
  return wide;
}

void Append(wchar_t* text, int* length, const wchar_t* tail) {
  while (*tail != L'\0') text[(*length)++] = *tail++;
  text[*length] = L'\0';
}

// The folder's full path in the long form, with room for a backslash and a
// temporary name behind it.
HeapArray<wchar_t> LongFolderPath(const char* folder, int* length) {
  const HeapArray<wchar_t> wide = WidenInFileCodePage(folder);
  if (!wide) return {};
  const DWORD fullLength = GetFullPathNameW(wide.get(), 0, nullptr, nullptr);
  if (fullLength == 0) return {};
  HeapArray<wchar_t> full(fullLength);
  if (!full || GetFullPathNameW(wide.get(), fullLength, full.get(), nullptr) >= fullLength) return {};

  const int capacity = static_cast<int>(fullLength) + kLongestPrefixLength + 1 + kTemporaryNameLength + 1;
  HeapArray<wchar_t> path(static_cast<std::size_t>(capacity));
  if (!path) return {};
  *length = 0;
  path[0] = L'\0';
  const wchar_t* rest = full.get();
  if (rest[0] == L'\\' && rest[1] == L'\\') {
    // Already in the long or device form, or a UNC path.
    if ((rest[2] == L'?' || rest[2] == L'.') && rest[3] == L'\\') {
      Append(path.get(), length, rest);
      rest = L"";
    } else {
      Append(path.get(), length, kLongUncPrefix);
      rest += 2;
    }
  } else {
    Append(path.get(), length, kLongPathPrefix);
  }
  Append(path.get(), length, rest);
  if (path[*length - 1] != L'\\') Append(path.get(), length, L"\\");
  return path;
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

bool OutputFile::Create(const char* destinationFolder) {
  int folderLength = 0;
  HeapArray<wchar_t> path = LongFolderPath(destinationFolder, &folderLength);
  if (!path) return false;
  // CREATE_NEW: no existing file is ever truncated; a taken name makes way for the next.
  DWORD seed = GetTickCount() ^ (GetCurrentProcessId() << 16);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt, seed = seed * 1103515245u + 12345u) {
    WriteTemporaryName(path.get() + folderLength, seed);
    handle_ =
        FileHandle(CreateFileW(path.get(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (handle_.valid()) {
      temporaryPath_ = std::move(path);
      return true;
    }
    if (GetLastError() != ERROR_FILE_EXISTS) return false;
  }
  return false;
}

bool OutputFile::Write(const void* data, std::size_t length) {
  DWORD written = 0;
  return WriteFile(handle_.get(), data, static_cast<DWORD>(length), &written, nullptr) && written == length;
}

bool OutputFile::PutInPlace(const char* finalPath) {
  const bool closed = handle_.Close();
  const HeapArray<wchar_t> target = WidenInFileCodePage(finalPath);
  placed_ = closed && target && MoveFileExW(temporaryPath_.get(), target.get(), MOVEFILE_REPLACE_EXISTING) != 0;
  return placed_;
}
