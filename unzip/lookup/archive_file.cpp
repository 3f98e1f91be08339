#include "archive_file.h"

bool ArchiveFile::Open(const char* path) {
  handle_ = FileHandle(
      CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!handle_.valid()) return false;
  LARGE_INTEGER size;
  if (!GetFileSizeEx(handle_.get(), &size)) return false;
  size_ = static_cast<std::uint64_t>(size.QuadPart);
  position_ = 0;
  return true;
}

bool ArchiveFile::ReadAt(std::uint64_t offset, void* buffer, std::size_t length) {
  // A member's data are read front to back: a read that goes on where the last
  // one ended needs no seek.
  if (offset != position_) {
    LARGE_INTEGER position;
    position.QuadPart = static_cast<LONGLONG>(offset);
    if (!SetFilePointerEx(handle_.get(), position, nullptr, FILE_BEGIN)) {
      position_ = kUnknownPosition;
      return false;
    }
  }
  DWORD read = 0;
  const bool whole = ReadFile(handle_.get(), buffer, static_cast<DWORD>(length), &read, nullptr) && read == length;
  position_ = whole ? offset + length : kUnknownPosition;
  return whole;
}
