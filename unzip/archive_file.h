// The zip archive, opened for reading and closed when it goes out of scope.
#pragma once

#include <cstddef>
#include <cstdint>

#include "file_handle.h"

class ArchiveFile {
 public:
  // False when the file cannot be opened or its size cannot be read.
  bool Open(const char* path);
  std::uint64_t size() const { return size_; }
  // Reads exactly length bytes at offset; false on a failed or short read.
  bool ReadAt(std::uint64_t offset, void* buffer, std::size_t length);

 private:
  FileHandle handle_;
  std::uint64_t size_ = 0;
};
