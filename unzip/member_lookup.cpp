#include "member_lookup.h"

#include "dunzip32.h"
#include "heap_array.h"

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

int ReadDirectoryLocation(ArchiveFile& archive, DirectoryLocation* location) {
  const std::size_t tailSize =
      archive.size() < kEndSearchSpan ? static_cast<std::size_t>(archive.size()) : kEndSearchSpan;
  if (tailSize < kEndRecordSize) return kCorruptArchive;
  HeapArray<std::uint8_t> tail(tailSize);
  if (!tail) return kOutOfMemory;
  if (!archive.ReadAt(archive.size() - tailSize, tail.get(), tailSize)) return kReadFailed;
  return ResultOf(LocateDirectory(tail.get(), tailSize, archive.size(), location));
}

}  // namespace

int LookUpMember(ArchiveFile& archive, const char* memberPath, LocatedMember* member) {
  DirectoryLocation location;
  if (const int result = ReadDirectoryLocation(archive, &location); result != kExtracted) return result;

  // LocateDirectory bounds the size; one byte more gives an empty directory a buffer too.
  HeapArray<std::uint8_t> directory(location.size + 1u);
  if (!directory) return kOutOfMemory;
  if (!archive.ReadAt(location.offset, directory.get(), location.size)) return kReadFailed;
  if (const int result =
          ResultOf(FindMember(directory.get(), location.size, location.entryCount, memberPath, &member->entry));
      result != kExtracted) {
    return result;
  }
  if (const int result = ResultOf(CheckMemberReadable(member->entry)); result != kExtracted) return result;

  if (static_cast<std::uint64_t>(member->entry.localHeaderOffset) + kLocalHeaderSize > location.offset) {
    return kCorruptArchive;
  }
  std::uint8_t localHeader[kLocalHeaderSize];
  if (!archive.ReadAt(member->entry.localHeaderOffset, localHeader, sizeof localHeader)) return kReadFailed;
  return ResultOf(LocateMemberData(localHeader, member->entry, location.offset, &member->dataOffset));
}
