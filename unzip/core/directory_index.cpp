#include "directory_index.h"

#include <utility>

#include "member_name.h"

namespace {

constexpr std::uint32_t kNone = 0xFFFFFFFF;

std::uint32_t TextHash(const char* text) {
  std::size_t length = 0;
  while (text[length] != '\0') ++length;
  return MemberNameHash(reinterpret_cast<const std::uint8_t*>(text), length);
}

}  // namespace

bool DirectoryIndex::Build(const std::uint8_t* directory, std::size_t directorySize, std::uint64_t entryCount) {
  *this = DirectoryIndex();
  // Every entry takes at least its fixed part, so the whole ones fit 32 bits.
  const std::uint64_t mostEntries = directorySize / kDirectoryEntrySize;
  const auto count = static_cast<std::uint32_t>(entryCount < mostEntries ? entryCount : mostEntries);
  std::uint32_t buckets = 1;
  while (buckets < count) buckets *= 2;
  HeapArray<std::uint32_t> offsets(count + 1u);
  HeapArray<std::uint32_t> heads(buckets);
  HeapArray<std::uint32_t> next(count + 1u);
  if (!offsets || !heads || !next) return false;

  std::size_t at = 0;
  std::uint32_t whole = 0;
  for (; whole < entryCount && whole < count; ++whole) {
    StoredName name;
    std::size_t following = 0;
    if (!ReadEntryName(directory, directorySize, at, &name, &following)) break;
    offsets[whole] = static_cast<std::uint32_t>(at);
    at = following;
  }
  // An entry count beyond what the directory can hold ends in a broken entry too.
  broken_ = whole < entryCount;

  for (std::uint32_t i = 0; i < buckets; ++i) heads[i] = kNone;
  // From the last entry to the first, each put in front: chains in the directory's order.
  for (std::uint32_t entry = whole; entry-- > 0;) {
    StoredName name;
    std::size_t following = 0;
    ReadEntryName(directory, directorySize, offsets[entry], &name, &following);
    const ComparedName compared = NameComparedBy(name);
    const std::uint32_t bucket = MemberNameHash(compared.bytes, compared.length) & (buckets - 1);
    next[entry] = heads[bucket];
    heads[bucket] = entry;
  }
  directory_ = directory;
  directorySize_ = directorySize;
  entryOffsets_ = std::move(offsets);
  bucketHeads_ = std::move(heads);
  nextInBucket_ = std::move(next);
  bucketMask_ = buckets - 1;
  return true;
}

ZipStatus DirectoryIndex::Find(const WantedName& wanted, MemberEntry* member) const {
  // The first entry in the directory's order that any form of the path matches.
  std::uint32_t first = kNone;
  for (const char* form : {wanted.ansi, wanted.oem, wanted.utf8}) {
    if (form == nullptr) continue;
    for (std::uint32_t entry = bucketHeads_[TextHash(form) & bucketMask_]; entry != kNone && entry < first;
         entry = nextInBucket_[entry]) {
      StoredName name;
      std::size_t following = 0;
      ReadEntryName(directory_, directorySize_, entryOffsets_[entry], &name, &following);
      if (StoredNameMatches(name, wanted)) {
        first = entry;
        break;
      }
    }
  }
  if (first == kNone) return broken_ ? ZipStatus::kCorrupt : ZipStatus::kNotFound;
  const std::size_t at = entryOffsets_[first];
  return FindMember(directory_ + at, directorySize_ - at, 1, wanted, member);
}
