// Reading an archive by position, whatever holds it: the opened file in the
// library, bytes in memory in the tests and fuzzers. Pure C++.
#pragma once

#include <cstddef>
#include <cstdint>

class ArchiveReader {
 public:
  virtual std::uint64_t size() const = 0;
  // Reads exactly length bytes at offset; false on a failed or short read.
  virtual bool ReadAt(std::uint64_t offset, void* buffer, std::size_t length) = 0;

 protected:
  ~ArchiveReader() = default;
};
