#include "archive_file.h"

bool ArchiveFile::Open(const char* path) {
  handle_ = FileHandle(
      CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!handle_.valid()) return false;
  LARGE_INTEGER size;
  if (!GetFileSizeEx(handle_.get(), &size)) return false;
  size_ = static_cast<std::uint64_t>(size.QuadPart);
  return true;
}

bool ArchiveFile::ReadAt(std::uint64_t offset, void* buffer, std::size_t length) {
  LARGE_INTEGER position;
  position.QuadPart = static_cast<LONGLONG>(offset);
  if (!SetFilePointerEx(handle_.get(), position, nullptr, FILE_BEGIN)) return false;
  DWORD read = 0;
  return ReadFile(handle_.get(), buffer, static_cast<DWORD>(length), &read, nullptr) && read == length;
}
