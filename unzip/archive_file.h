// The zip archive, opened for reading and closed when it goes out of scope.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "archive_reader.h"

class ArchiveFile final : public ArchiveReader {
 public:
  ArchiveFile() = default;
  ~ArchiveFile();
  ArchiveFile(const ArchiveFile&) = delete;
  ArchiveFile& operator=(const ArchiveFile&) = delete;

  // False when the file cannot be opened or its size cannot be read.
  bool Open(const char* path);
  std::uint64_t size() const override { return size_; }
  bool ReadAt(std::uint64_t offset, void* buffer, std::size_t length) override;

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
  std::uint64_t size_ = 0;
};
