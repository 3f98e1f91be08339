/*
 * Reads a zip archive's directory from byte buffers handed in by the caller. LocateDirectory finds
 * the end record in the archive's tail and checks where the directory lies. FindMember and
 * VisitMemberNames then walk that directory entry by entry, each entry's length taken from its own
 * length fields. CheckMemberReadable rejects members that cannot be extracted, and
 * LocateMemberData turns the member's local header into the offset of its data.
 */
#include "zip_directory.h"

#include "little_endian.h"
#include "member_name.h"

namespace {

constexpr std::uint32_t kEndRecordSignature = 0x06054b50;
constexpr std::uint32_t kDirectoryEntrySignature = 0x02014b50;
constexpr std::uint32_t kLocalHeaderSignature = 0x04034b50;
constexpr std::size_t kDirectoryEntrySize = 46;
constexpr std::uint16_t kFlagEncrypted = 0x0001;
constexpr std::uint16_t kFlagStrongEncryption = 0x0040;
// Zip64 archives put these markers where the 32-bit values would not do.
constexpr std::uint16_t kZip64Count = 0xFFFF;
constexpr std::uint32_t kZip64Value = 0xFFFFFFFF;

ZipStatus ReadEndRecord(const std::uint8_t* record, std::uint64_t recordPosition, DirectoryLocation* location) {
  const std::uint16_t diskNumber = ReadUint16(record + 4);
  const std::uint16_t directoryDisk = ReadUint16(record + 6);
  const std::uint16_t entriesOnDisk = ReadUint16(record + 8);
  const std::uint16_t entryCount = ReadUint16(record + 10);
  const std::uint32_t size = ReadUint32(record + 12);
  const std::uint32_t offset = ReadUint32(record + 16);
  // Any zip64 marker is refused before the other checks, since the real values would lie in a
  // zip64 record that is never read.
  if (entryCount == kZip64Count || size == kZip64Value || offset == kZip64Value) return ZipStatus::kUnsupported;
  // Only single-disk archives pass: both disk numbers must be 0, and this disk must hold every
  // entry.
  if (diskNumber != 0 || directoryDisk != 0 || entriesOnDisk != entryCount) return ZipStatus::kUnsupported;
  // The sum is taken in 64 bits so it cannot wrap: offset 0xFFFFFFF0 with size 0x20 would give
  // 0x10 in 32 bits. The directory must end at or before the end record.
  if (static_cast<std::uint64_t>(offset) + size > recordPosition) return ZipStatus::kCorrupt;
  if (size > kMaxDirectorySize) return ZipStatus::kUnsupported;
  *location = {offset, size, entryCount};
  return ZipStatus::kOk;
}

// The position in tail of the last end-record signature whose comment ends
// exactly at the archive's end, or else (bytes appended after the archive) of
// the last one whose comment fits at all; tailSize when there is none.
std::size_t FindEndRecord(const std::uint8_t* tail, std::size_t tailSize) {
  std::size_t fitting = tailSize;
  // LocateDirectory guarantees tailSize >= kEndRecordSize. The post-decrement makes the first
  // position tailSize - kEndRecordSize and the last 0. For tailSize 22, at starts at 1 and the
  // body runs once, with at 0.
  for (std::size_t at = tailSize - kEndRecordSize + 1; at-- > 0;) {
    if (ReadUint32(tail + at) != kEndRecordSignature) continue;
    // The comment length at offset 20 gives where this record would end. A signature byte pattern
    // inside a comment usually fails both tests below.
    const std::size_t end = at + kEndRecordSize + ReadUint16(tail + at + 20);
    if (end == tailSize) return at;
    // Scanning backwards, the first fit found is the last in the tail, and later fits do not
    // replace it.
    if (end < tailSize && fitting == tailSize) fitting = at;
  }
  return fitting;
}

}  // namespace

ZipStatus LocateDirectory(const std::uint8_t* tail, std::size_t tailSize, std::uint64_t archiveSize,
                          DirectoryLocation* location) {
  if (tailSize < kEndRecordSize || tailSize > archiveSize) return ZipStatus::kCorrupt;
  const std::size_t at = FindEndRecord(tail, tailSize);
  if (at == tailSize) return ZipStatus::kCorrupt;
  // This is the record's position in the whole archive. For an archive of 1000 bytes, a 100-byte
  // tail and at = 78, it is 978.
  return ReadEndRecord(tail + at, archiveSize - tailSize + at, location);
}

namespace {

// The entry at offset at of the directory: its header, name and whole size.
ZipStatus ReadEntry(const std::uint8_t* directory, std::size_t directorySize, std::size_t at,
                    const std::uint8_t** header, std::size_t* nameLength, std::size_t* entrySize) {
  // at never exceeds directorySize, because it only grows by entry sizes checked below, so this
  // subtraction cannot underflow.
  if (directorySize - at < kDirectoryEntrySize) return ZipStatus::kCorrupt;
  *header = directory + at;
  if (ReadUint32(*header) != kDirectoryEntrySignature) return ZipStatus::kCorrupt;
  *nameLength = ReadUint16(*header + 28);
  *entrySize = kDirectoryEntrySize + *nameLength + ReadUint16(*header + 30) + ReadUint16(*header + 32);
  if (directorySize - at < *entrySize) return ZipStatus::kCorrupt;
  return ZipStatus::kOk;
}

}  // namespace

ZipStatus FindMember(const std::uint8_t* directory, std::size_t directorySize, std::uint16_t entryCount,
                     const char* memberPath, MemberEntry* member) {
  std::size_t at = 0;
  for (std::uint16_t entry = 0; entry < entryCount; ++entry) {
    const std::uint8_t* header;
    std::size_t nameLength;
    std::size_t entrySize;
    if (const ZipStatus status = ReadEntry(directory, directorySize, at, &header, &nameLength, &entrySize);
        status != ZipStatus::kOk) {
      return status;
    }
    const char* name = reinterpret_cast<const char*>(header + kDirectoryEntrySize);
    // The name is not terminated and is compared by its length. The fields follow at offsets 8,
    // 10, 16, 20, 24 and 42, in MemberEntry's order.
    if (SameMemberName(name, nameLength, memberPath)) {
      *member = {ReadUint16(header + 8),  ReadUint16(header + 10), ReadUint32(header + 16),
                 ReadUint32(header + 20), ReadUint32(header + 24), ReadUint32(header + 42)};
      return ZipStatus::kOk;
    }
    // Entries are packed back to back, so the next one starts right after this entry's name, extra
    // field and comment.
    at += entrySize;
  }
  return ZipStatus::kNotFound;
}

ZipStatus VisitMemberNames(const std::uint8_t* directory, std::size_t directorySize, std::uint16_t entryCount,
                           MemberNameVisitor visit, void* context) {
  std::size_t at = 0;
  for (std::uint16_t entry = 0; entry < entryCount; ++entry) {
    const std::uint8_t* header;
    std::size_t nameLength;
    std::size_t entrySize;
    if (const ZipStatus status = ReadEntry(directory, directorySize, at, &header, &nameLength, &entrySize);
        status != ZipStatus::kOk) {
      return status;
    }
    // The callback runs before later entries are checked, so a corrupt entry further on still
    // leaves the earlier names visited.
    visit(reinterpret_cast<const char*>(header + kDirectoryEntrySize), nameLength, context);
    at += entrySize;
  }
  return ZipStatus::kOk;
}

ZipStatus CheckMemberReadable(const MemberEntry& member) {
  if (member.method != kMethodStored && member.method != kMethodDeflated) return ZipStatus::kUnsupported;
  if (member.flags & (kFlagEncrypted | kFlagStrongEncryption)) return ZipStatus::kUnsupported;
  // A zip64 marker in any of these fields means the real value is in an extra field that is not
  // read.
  if (member.compressedSize == kZip64Value || member.uncompressedSize == kZip64Value ||
      member.localHeaderOffset == kZip64Value) {
    return ZipStatus::kUnsupported;
  }
  // Stored data is copied as is, so both sizes must agree.
  if (member.method == kMethodStored && member.compressedSize != member.uncompressedSize) return ZipStatus::kCorrupt;
  return ZipStatus::kOk;
}

ZipStatus LocateMemberData(const std::uint8_t (&localHeader)[kLocalHeaderSize], const MemberEntry& member,
                           std::uint64_t dataLimit, std::uint64_t* dataOffset) {
  if (ReadUint32(localHeader) != kLocalHeaderSignature) return ZipStatus::kCorrupt;
  // The local header's own name and extra lengths, at offsets 26 and 28, can differ from the
  // directory entry's. The 64-bit sum cannot wrap.
  const std::uint64_t start = static_cast<std::uint64_t>(member.localHeaderOffset) + kLocalHeaderSize +
                              ReadUint16(localHeader + 26) + ReadUint16(localHeader + 28);
  // The data must end at or before dataLimit, so reading compressedSize bytes never reaches into
  // the directory.
  if (start + member.compressedSize > dataLimit) return ZipStatus::kCorrupt;
  *dataOffset = start;
  return ZipStatus::kOk;
}
