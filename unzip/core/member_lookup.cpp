#include "member_lookup.h"

#include <cstring>
#include <utility>

#include "heap_array.h"

namespace {

LookupResult ResultOf(ZipStatus status) {
  switch (status) {
    case ZipStatus::kOk:
      return LookupResult::kFound;
    case ZipStatus::kNotFound:
      return LookupResult::kNotInArchive;
    case ZipStatus::kUnsupported:
      return LookupResult::kUnsupported;
    case ZipStatus::kCorrupt:
      break;
  }
  return LookupResult::kCorruptArchive;
}

LookupResult ReadDirectoryLocation(ArchiveReader& archive, DirectoryLocation* location) {
  const std::size_t tailSize =
      archive.size() < kEndSearchSpan ? static_cast<std::size_t>(archive.size()) : kEndSearchSpan;
  if (tailSize < kEndRecordSize) return LookupResult::kCorruptArchive;
  HeapArray<std::uint8_t> tail(tailSize);
  if (!tail) return LookupResult::kOutOfMemory;
  if (!archive.ReadAt(archive.size() - tailSize, tail.get(), tailSize)) return LookupResult::kReadFailed;
  return ResultOf(LocateDirectory(tail.get(), tailSize, archive.size(), location));
}

LookupResult LocateData(ArchiveReader& archive, const DirectoryLocation& location, LocatedMember* member) {
  LocalHeader header;
  if (const LookupResult result = ReadLocalHeader(archive, location, member->entry, &header);
      result != LookupResult::kFound) {
    return result;
  }
  return ResultOf(LocateMemberData(header.bytes.get(), header.size, member->entry, header.position, location.offset,
                                   &member->dataOffset));
}

}  // namespace

LookupResult ReadArchiveDirectory(ArchiveReader& archive, ArchiveDirectory* directory) {
  directory->index = DirectoryIndex();
  if (const LookupResult result = ReadDirectoryLocation(archive, &directory->location);
      result != LookupResult::kFound) {
    return result;
  }
  // LocateDirectory bounds the size; one byte more gives an empty directory a buffer too.
  const auto directorySize = static_cast<std::size_t>(directory->location.size);
  if (!directory->bytes || directory->capacity < directorySize + 1) {
    directory->capacity = 0;
    directory->bytes = HeapArray<std::uint8_t>(directorySize + 1);
    if (!directory->bytes) return LookupResult::kOutOfMemory;
    directory->capacity = directorySize + 1;
  }
  return archive.ReadAt(directory->location.offset, directory->bytes.get(), directorySize) ? LookupResult::kFound
                                                                                           : LookupResult::kReadFailed;
}

LookupResult ReadLocalHeader(ArchiveReader& archive, const DirectoryLocation& location, const MemberEntry& entry,
                             LocalHeader* header) {
  const std::uint64_t recorded = entry.localHeaderOffset;
  if (recorded > location.offset - location.archiveStart) return LookupResult::kCorruptArchive;
  const std::uint64_t position = location.archiveStart + recorded;
  // The room between the header and the directory, which the header must fit.
  const std::uint64_t room = location.offset - position;
  if (room < kLocalHeaderSize) return LookupResult::kCorruptArchive;
  std::uint8_t fixedPart[kLocalHeaderSize];
  if (!archive.ReadAt(position, fixedPart, sizeof fixedPart)) return LookupResult::kReadFailed;
  const std::size_t variableSize = LocalHeaderVariableSize(fixedPart);
  if (room - kLocalHeaderSize < variableSize) return LookupResult::kCorruptArchive;
  HeapArray<std::uint8_t> bytes(kLocalHeaderSize + variableSize);
  if (!bytes) return LookupResult::kOutOfMemory;
  std::memcpy(bytes.get(), fixedPart, sizeof fixedPart);
  if (!archive.ReadAt(position + kLocalHeaderSize, bytes.get() + kLocalHeaderSize, variableSize)) {
    return LookupResult::kReadFailed;
  }
  header->position = position;
  header->bytes = std::move(bytes);
  header->size = kLocalHeaderSize + variableSize;
  return LookupResult::kFound;
}

LookupResult LookUpMemberIn(ArchiveReader& archive, const ArchiveDirectory& directory, const WantedName& wanted,
                            LocatedMember* member) {
  const DirectoryLocation& location = directory.location;
  const ZipStatus found = directory.index.built()
                              ? directory.index.Find(wanted, &member->entry)
                              : FindMember(directory.bytes.get(), static_cast<std::size_t>(location.size),
                                           location.entryCount, wanted, &member->entry);
  if (const LookupResult result = ResultOf(found); result != LookupResult::kFound) return result;
  if (const LookupResult result = ResultOf(CheckMemberReadable(member->entry)); result != LookupResult::kFound) {
    return result;
  }
  return LocateData(archive, location, member);
}

LookupResult LookUpMember(ArchiveReader& archive, const WantedName& wanted, LocatedMember* member) {
  ArchiveDirectory directory;
  if (const LookupResult result = ReadArchiveDirectory(archive, &directory); result != LookupResult::kFound) {
    return result;
  }
  return LookUpMemberIn(archive, directory, wanted, member);
}
