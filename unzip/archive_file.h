// The zip archive, opened for reading and closed when it goes out of scope.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

class ArchiveFile {
 public:
  ArchiveFile() = default;
  ~ArchiveFile();
  ArchiveFile(const ArchiveFile&) = delete;
  ArchiveFile& operator=(const ArchiveFile&) = delete;

  // False when the file cannot be opened or its size cannot be read.
  bool Open(const char* path);
  std::uint64_t size() const { return size_; }
  // Reads exactly length bytes at offset; false on a failed or short read.
  bool ReadAt(std::uint64_t offset, void* buffer, std::size_t length);

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
  std::uint64_t size_ = 0;
};
