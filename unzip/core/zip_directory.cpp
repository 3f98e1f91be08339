#include "zip_directory.h"

#include "extra_field.h"
#include "little_endian.h"

namespace {

constexpr std::uint32_t kEndRecordSignature = 0x06054b50;
constexpr std::uint32_t kZip64LocatorSignature = 0x07064b50;
constexpr std::uint32_t kZip64EndRecordSignature = 0x06064b50;
constexpr std::uint32_t kDirectoryEntrySignature = 0x02014b50;
constexpr std::uint32_t kLocalHeaderSignature = 0x04034b50;
constexpr std::uint16_t kFlagEncrypted = 0x0001;
constexpr std::uint16_t kFlagDataDescriptor = 0x0008;
constexpr std::uint16_t kFlagStrongEncryption = 0x0040;
// Zip64 archives put these markers where the 32-bit values would not do.
constexpr std::uint16_t kZip64Count = 0xFFFF;
constexpr std::uint32_t kZip64Value = 0xFFFFFFFF;

// What an end record says, with its zip64 values where it has them.
struct EndValues {
  std::uint32_t diskNumber;
  std::uint32_t directoryDisk;
  std::uint64_t entriesOnDisk;
  std::uint64_t entryCount;
  std::uint64_t size;
  std::uint64_t offset;
};

EndValues ReadEndValues(const std::uint8_t* record) {
  return {ReadUint16(record + 4),  ReadUint16(record + 6),  ReadUint16(record + 8),
          ReadUint16(record + 10), ReadUint32(record + 12), ReadUint32(record + 16)};
}

bool NeedsZip64(const EndValues& end) {
  return end.diskNumber == kZip64Count || end.directoryDisk == kZip64Count || end.entriesOnDisk == kZip64Count ||
         end.entryCount == kZip64Count || end.size == kZip64Value || end.offset == kZip64Value;
}

// The position in tail of the last end-record signature whose comment ends
// exactly at the archive's end, or else (bytes appended after the archive) of
// the last one whose comment fits at all; tailSize when there is none.
std::size_t FindEndRecord(const std::uint8_t* tail, std::size_t tailSize) {
  std::size_t fitting = tailSize;
  for (std::size_t at = tailSize - kEndRecordSize + 1; at-- > 0;) {
    if (ReadUint32(tail + at) != kEndRecordSignature) continue;
    const std::size_t end = at + kEndRecordSize + ReadUint16(tail + at + 20);
    if (end == tailSize) return at;
    if (end < tailSize && fitting == tailSize) fitting = at;
  }
  return fitting;
}

// A zip64 end record at position at of tail that ends before limit. Its size
// field counts the bytes after the signature and that field.
bool IsZip64EndRecord(const std::uint8_t* tail, std::size_t at, std::size_t limit) {
  if (at > limit || limit - at < kZip64EndRecordSize) return false;
  if (ReadUint32(tail + at) != kZip64EndRecordSignature) return false;
  return ReadUint64(tail + at + 4) <= limit - at - 12;
}

// The zip64 end record that the locator in front of the end record points to:
// where the locator says, or, in an archive with bytes in front whose offsets
// were not adjusted, directly before the locator, where archivers write it.
// kNoRecord when there is none in the tail.
constexpr std::size_t kNoRecord = static_cast<std::size_t>(-1);

std::size_t FindZip64EndRecord(const std::uint8_t* tail, std::size_t locatorAt, std::uint64_t tailStart) {
  const std::uint64_t recorded = ReadUint64(tail + locatorAt + 8);
  if (recorded >= tailStart && IsZip64EndRecord(tail, static_cast<std::size_t>(recorded - tailStart), locatorAt)) {
    return static_cast<std::size_t>(recorded - tailStart);
  }
  if (locatorAt >= kZip64EndRecordSize && IsZip64EndRecord(tail, locatorAt - kZip64EndRecordSize, locatorAt)) {
    return locatorAt - kZip64EndRecordSize;
  }
  return kNoRecord;
}

EndValues ReadZip64EndValues(const std::uint8_t* record) {
  return {ReadUint32(record + 16), ReadUint32(record + 20), ReadUint64(record + 24),
          ReadUint64(record + 32), ReadUint64(record + 40), ReadUint64(record + 48)};
}

// directoryEnd: where the record after the directory lies in the file. The
// directory ends there; bytes in front of the archive show as the difference
// between that place and the recorded offset.
ZipStatus PlaceDirectory(const EndValues& end, std::uint64_t directoryEnd, DirectoryLocation* location) {
  if (end.diskNumber != 0 || end.directoryDisk != 0 || end.entriesOnDisk != end.entryCount) {
    return ZipStatus::kUnsupported;
  }
  if (end.size > directoryEnd || end.offset > directoryEnd - end.size) return ZipStatus::kCorrupt;
  if (end.size > kMaxDirectorySize) return ZipStatus::kUnsupported;
  const std::uint64_t start = directoryEnd - end.size;
  *location = {start, end.size, end.entryCount, start - end.offset};
  return ZipStatus::kOk;
}

// The 32-bit field's value, or the next 64-bit value of the zip64 extra field
// when the field holds the marker. False when the extra field has no more values.
bool ResolveZip64(std::uint32_t field, const ExtraBlock& zip64, std::size_t* used, std::uint64_t* value) {
  if (field != kZip64Value) {
    *value = field;
    return true;
  }
  if (zip64.size - *used < 8) return false;
  *value = ReadUint64(zip64.data + *used);
  *used += 8;
  return true;
}

ZipStatus ReadEntry(const std::uint8_t* header, std::size_t nameLength, std::size_t extraSize, MemberEntry* member) {
  ExtraBlock zip64{nullptr, 0};
  std::size_t used = 0;
  const std::uint8_t* const extra = header + kDirectoryEntrySize + nameLength;
  MemberEntry entry{ReadUint16(header + 8),
                    ReadUint16(header + 10),
                    ReadUint32(header + 16),
                    0,
                    0,
                    0,
                    static_cast<std::uint16_t>(nameLength),
                    ReadMemberTime(ReadUint16(header + 12), ReadUint16(header + 14), extra, extraSize)};
  FindExtraBlock(extra, extraSize, kZip64ExtraTag, &zip64);
  // The zip64 extra field holds only the values whose fields are full, in this order.
  if (!ResolveZip64(ReadUint32(header + 24), zip64, &used, &entry.uncompressedSize) ||
      !ResolveZip64(ReadUint32(header + 20), zip64, &used, &entry.compressedSize) ||
      !ResolveZip64(ReadUint32(header + 42), zip64, &used, &entry.localHeaderOffset)) {
    return ZipStatus::kCorrupt;
  }
  *member = entry;
  return ZipStatus::kOk;
}

// The sizes a local header gives, with its zip64 extra field. Archivers put both
// sizes there as soon as either field is full; a field alone is read as in the
// directory.
bool ReadLocalSizes(const std::uint8_t* header, std::size_t headerSize, std::uint64_t* compressedSize,
                    std::uint64_t* uncompressedSize) {
  const std::uint32_t compressed = ReadUint32(header + 18);
  const std::uint32_t uncompressed = ReadUint32(header + 22);
  const std::size_t nameLength = ReadUint16(header + 26);
  ExtraBlock zip64{nullptr, 0};
  FindExtraBlock(header + kLocalHeaderSize + nameLength, headerSize - kLocalHeaderSize - nameLength, kZip64ExtraTag,
                 &zip64);
  if ((compressed == kZip64Value || uncompressed == kZip64Value) && zip64.size >= 16) {
    *uncompressedSize = ReadUint64(zip64.data);
    *compressedSize = ReadUint64(zip64.data + 8);
    return true;
  }
  std::size_t used = 0;
  return ResolveZip64(uncompressed, zip64, &used, uncompressedSize) &&
         ResolveZip64(compressed, zip64, &used, compressedSize);
}

}  // namespace

ZipStatus LocateDirectory(const std::uint8_t* tail, std::size_t tailSize, std::uint64_t archiveSize,
                          DirectoryLocation* location) {
  if (tailSize < kEndRecordSize || tailSize > archiveSize) return ZipStatus::kCorrupt;
  const std::size_t at = FindEndRecord(tail, tailSize);
  if (at == tailSize) return ZipStatus::kCorrupt;
  const std::uint64_t tailStart = archiveSize - tailSize;
  const EndValues end = ReadEndValues(tail + at);

  const bool hasLocator =
      at >= kZip64LocatorSize && ReadUint32(tail + at - kZip64LocatorSize) == kZip64LocatorSignature;
  if (hasLocator) {
    const std::size_t locatorAt = at - kZip64LocatorSize;
    // The disk of the zip64 end record, then the number of disks (0 from some writers).
    if (ReadUint32(tail + locatorAt + 4) != 0 || ReadUint32(tail + locatorAt + 16) > 1) return ZipStatus::kUnsupported;
    const std::size_t recordAt = FindZip64EndRecord(tail, locatorAt, tailStart);
    if (recordAt != kNoRecord) {
      return PlaceDirectory(ReadZip64EndValues(tail + recordAt), tailStart + recordAt, location);
    }
  }
  // Without its zip64 end record an archive that needs one cannot be read; one
  // whose values all fit is read from its end record.
  if (NeedsZip64(end)) return hasLocator ? ZipStatus::kUnsupported : ZipStatus::kCorrupt;
  return PlaceDirectory(end, tailStart + at, location);
}

namespace {

// ReadEntryName, inlined into the search even where the build optimises for
// size: the search walks thousands of entries, and a call for each costs more
// than the walk under emulation.
[[gnu::always_inline]] inline bool ReadNameAt(const std::uint8_t* directory, std::size_t directorySize, std::size_t at,
                                              StoredName* name, std::size_t* next) {
  if (at > directorySize || directorySize - at < kDirectoryEntrySize) return false;
  const std::uint8_t* header = directory + at;
  if (ReadUint32(header) != kDirectoryEntrySignature) return false;
  const std::size_t nameLength = ReadUint16(header + 28);
  const std::size_t extraSize = ReadUint16(header + 30);
  const std::size_t entrySize = kDirectoryEntrySize + nameLength + extraSize + ReadUint16(header + 32);
  if (directorySize - at < entrySize) return false;
  *name = {ReadUint16(header + 8), header + kDirectoryEntrySize, nameLength, header + kDirectoryEntrySize + nameLength,
           extraSize};
  *next = at + entrySize;
  return true;
}

}  // namespace

bool ReadEntryName(const std::uint8_t* directory, std::size_t directorySize, std::size_t at, StoredName* name,
                   std::size_t* next) {
  return ReadNameAt(directory, directorySize, at, name, next);
}

ZipStatus FindMember(const std::uint8_t* directory, std::size_t directorySize, std::uint64_t entryCount,
                     const WantedName& wanted, MemberEntry* member) {
  const MeasuredName measured = MeasureWantedName(wanted);
  std::size_t at = 0;
  for (std::uint64_t entry = 0; entry < entryCount; ++entry) {
    StoredName name;
    std::size_t next = 0;
    if (!ReadNameAt(directory, directorySize, at, &name, &next)) return ZipStatus::kCorrupt;
    if (MayMatch(name, measured) && StoredNameMatches(name, measured)) {
      return ReadEntry(directory + at, name.nameLength, name.extraSize, member);
    }
    at = next;
  }
  return ZipStatus::kNotFound;
}

ZipStatus CheckMemberReadable(const MemberEntry& member) {
  if (member.method != kMethodStored && member.method != kMethodDeflated) return ZipStatus::kUnsupported;
  if (member.flags & (kFlagEncrypted | kFlagStrongEncryption)) return ZipStatus::kUnsupported;
  if (member.method == kMethodStored && member.compressedSize != member.uncompressedSize) return ZipStatus::kCorrupt;
  return ZipStatus::kOk;
}

std::size_t LocalHeaderVariableSize(const std::uint8_t* fixedPart) {
  return static_cast<std::size_t>(ReadUint16(fixedPart + 26)) + ReadUint16(fixedPart + 28);
}

ZipStatus LocateMemberData(const std::uint8_t* header, std::size_t headerSize, const MemberEntry& member,
                           std::uint64_t headerPosition, std::uint64_t dataLimit, std::uint64_t* dataOffset) {
  if (headerSize < kLocalHeaderSize || ReadUint32(header) != kLocalHeaderSignature) return ZipStatus::kCorrupt;
  if (headerSize != kLocalHeaderSize + LocalHeaderVariableSize(header)) return ZipStatus::kCorrupt;
  if (ReadUint16(header + 8) != member.method || ReadUint16(header + 26) != member.nameLength) {
    return ZipStatus::kCorrupt;
  }
  // With a data descriptor the local sizes may be zero; the directory's count.
  if (((ReadUint16(header + 6) | member.flags) & kFlagDataDescriptor) == 0) {
    std::uint64_t compressedSize = 0;
    std::uint64_t uncompressedSize = 0;
    if (!ReadLocalSizes(header, headerSize, &compressedSize, &uncompressedSize) ||
        compressedSize != member.compressedSize || uncompressedSize != member.uncompressedSize) {
      return ZipStatus::kCorrupt;
    }
  }
  const std::uint64_t start = headerPosition + headerSize;
  if (member.compressedSize > dataLimit - start) return ZipStatus::kCorrupt;
  *dataOffset = start;
  return ZipStatus::kOk;
}
