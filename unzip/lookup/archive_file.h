// The zip archive, opened for reading and closed when it goes out of scope.
#pragma once

#include <cstddef>
#include <cstdint>

#include "archive_reader.h"
#include "file_handle.h"

class ArchiveFile final : public ArchiveReader {
 public:
  // False when the file cannot be opened or its size cannot be read.
  bool Open(const char* path);
  std::uint64_t size() const override { return size_; }
  bool ReadAt(std::uint64_t offset, void* buffer, std::size_t length) override;
  const FileHandle& handle() const { return handle_; }

 private:
  FileHandle handle_;
  std::uint64_t size_ = 0;
};
