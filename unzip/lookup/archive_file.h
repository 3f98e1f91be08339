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
  static constexpr std::uint64_t kUnknownPosition = ~std::uint64_t{0};

  FileHandle handle_;
  std::uint64_t size_ = 0;
  // Where the file pointer stands: after the last whole read.
  std::uint64_t position_ = kUnknownPosition;
};
