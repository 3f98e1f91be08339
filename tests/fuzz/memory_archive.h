// An archive held in memory, read by position as the library reads its file.
#pragma once

#include <cstring>

#include "archive_reader.h"

class MemoryArchive final : public ArchiveReader {
 public:
  MemoryArchive(const std::uint8_t* bytes, std::size_t size) : bytes_(bytes), size_(size) {}
  std::uint64_t size() const override { return size_; }
  bool ReadAt(std::uint64_t offset, void* buffer, std::size_t length) override {
    if (offset > size_ || length > size_ - offset) return false;
    std::memcpy(buffer, bytes_ + offset, length);
    return true;
  }

 private:
  const std::uint8_t* bytes_;
  std::size_t size_;
};
