#include "member_lookup.h"

#include "heap_array.h"
#include "unzip_results.h"

namespace {

int ResultOf(ZipStatus status) {
  switch (status) {
    case ZipStatus::kOk:
      return kExtracted;
    case ZipStatus::kNotFound:
      return kMemberNotInArchive;
    case ZipStatus::kUnsupported:
      return kUnsupportedMember;
    case ZipStatus::kCorrupt:
      break;
  }
  return kCorruptArchive;
}

int ReadDirectoryLocation(ArchiveReader& archive, DirectoryLocation* location) {
  const std::size_t tailSize =
      archive.size() < kEndSearchSpan ? static_cast<std::size_t>(archive.size()) : kEndSearchSpan;
  if (tailSize < kEndRecordSize) return kCorruptArchive;
  HeapArray<std::uint8_t> tail(tailSize);
  if (!tail) return kOutOfMemory;
  if (!archive.ReadAt(archive.size() - tailSize, tail.get(), tailSize)) return kReadFailed;
  return ResultOf(LocateDirectory(tail.get(), tailSize, archive.size(), location));
}

int LocateData(ArchiveReader& archive, const DirectoryLocation& location, LocatedMember* member) {
  const std::uint64_t recorded = member->entry.localHeaderOffset;
  if (recorded > location.offset - location.archiveStart) return kCorruptArchive;
  const std::uint64_t position = location.archiveStart + recorded;
  if (location.offset - position < kLocalHeaderSize) return kCorruptArchive;
  std::uint8_t fixedPart[kLocalHeaderSize];
  if (!archive.ReadAt(position, fixedPart, sizeof fixedPart)) return kReadFailed;
  const std::size_t headerSize = kLocalHeaderSize + LocalHeaderVariableSize(fixedPart);
  if (location.offset - position < headerSize) return kCorruptArchive;
  HeapArray<std::uint8_t> header(headerSize);
  if (!header) return kOutOfMemory;
  if (!archive.ReadAt(position, header.get(), headerSize)) return kReadFailed;
  return ResultOf(
      LocateMemberData(header.get(), headerSize, member->entry, position, location.offset, &member->dataOffset));
}

}  // namespace

int ReadArchiveDirectory(ArchiveReader& archive, ArchiveDirectory* directory) {
  directory->index = DirectoryIndex();
  if (const int result = ReadDirectoryLocation(archive, &directory->location); result != kExtracted) return result;
  // LocateDirectory bounds the size; one byte more gives an empty directory a buffer too.
  const auto directorySize = static_cast<std::size_t>(directory->location.size);
  directory->bytes = HeapArray<std::uint8_t>(directorySize + 1);
  if (!directory->bytes) return kOutOfMemory;
  return archive.ReadAt(directory->location.offset, directory->bytes.get(), directorySize) ? kExtracted : kReadFailed;
}

int LookUpMemberIn(ArchiveReader& archive, const ArchiveDirectory& directory, const WantedName& wanted,
                   LocatedMember* member) {
  const DirectoryLocation& location = directory.location;
  const ZipStatus found = directory.index.built()
                              ? directory.index.Find(wanted, &member->entry)
                              : FindMember(directory.bytes.get(), static_cast<std::size_t>(location.size),
                                           location.entryCount, wanted, &member->entry);
  if (const int result = ResultOf(found); result != kExtracted) {
    return result;
  }
  if (const int result = ResultOf(CheckMemberReadable(member->entry)); result != kExtracted) return result;
  return LocateData(archive, location, member);
}

int LookUpMember(ArchiveReader& archive, const WantedName& wanted, LocatedMember* member) {
  ArchiveDirectory directory;
  if (const int result = ReadArchiveDirectory(archive, &directory); result != kExtracted) return result;
  return LookUpMemberIn(archive, directory, wanted, member);
}
