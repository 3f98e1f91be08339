// An index of a directory's entries by the name each one is compared by, so that
// finding a member in a large directory takes a few comparisons instead of one
// per entry. It answers exactly as FindMember does on the same bytes: the first
// matching entry in the directory's order, kCorrupt when an entry that runs past
// the directory comes before any match. Pure C++.
#pragma once

#include <cstddef>
#include <cstdint>

#include "heap_array.h"
#include "zip_directory.h"

class DirectoryIndex {
 public:
  // Indexes the directory, which must stay in place while the index is used.
  // False when memory runs out; the index is empty then.
  bool Build(const std::uint8_t* directory, std::size_t directorySize, std::uint64_t entryCount);
  bool built() const { return static_cast<bool>(bucketHeads_); }
  // FindMember over the indexed directory.
  ZipStatus Find(const WantedName& wanted, MemberEntry* member) const;

 private:
  const std::uint8_t* directory_ = nullptr;
  std::size_t directorySize_ = 0;
  // Whether an entry that is not whole ends the directory early.
  bool broken_ = false;
  HeapArray<std::uint32_t> entryOffsets_;
  // Per bucket the first entry, per entry the next one in the same bucket, in
  // the directory's order; kNone ends a chain.
  HeapArray<std::uint32_t> bucketHeads_;
  HeapArray<std::uint32_t> nextInBucket_;
  std::uint32_t bucketMask_ = 0;
};
