// The directory of a zip archive, read from byte buffers: the end record (and
// the zip64 end record) that locates it, the entry that names a member and the
// local header in front of the member's data. Pure C++, no Windows header, so
// that it also builds natively.
#pragma once

#include <cstddef>
#include <cstdint>

#include "member_time.h"
#include "stored_name.h"

enum class ZipStatus { kOk, kNotFound, kCorrupt, kUnsupported };

constexpr std::size_t kEndRecordSize = 22;
constexpr std::size_t kZip64LocatorSize = 20;
constexpr std::size_t kZip64EndRecordSize = 56;
// The end record lies within kEndRecordSize + 65535 bytes of the archive's end
// (its comment has at most 65535 bytes); the zip64 locator and, as archivers
// write it, the zip64 end record lie directly in front of it.
constexpr std::size_t kEndSearchSpan = kZip64EndRecordSize + kZip64LocatorSize + kEndRecordSize + 0xFFFF;
// Far beyond any installation medium's archive; the directory is read whole.
constexpr std::uint64_t kMaxDirectorySize = 16u * 1024u * 1024u;
// The fixed parts of a directory entry and of a local header; the name, the
// extra field and (in the directory) the comment follow them.
constexpr std::size_t kDirectoryEntrySize = 46;
constexpr std::size_t kLocalHeaderSize = 30;

struct DirectoryLocation {
  // Where the directory lies in the file.
  std::uint64_t offset;
  std::uint64_t size;
  std::uint64_t entryCount;
  // The bytes in front of the archive (a self-extracting stub, another file)
  // that its recorded offsets do not count: added to every local header offset.
  std::uint64_t archiveStart;
};

// tail: the last tailSize bytes (at most kEndSearchSpan) of an archive of
// archiveSize bytes. Reads the end record and, when a zip64 locator precedes
// it, the zip64 end record. kCorrupt when no end record is found or its
// directory does not fit before it; kUnsupported for archives spanning disks, a
// zip64 end record outside the tail and directories larger than kMaxDirectorySize.
ZipStatus LocateDirectory(const std::uint8_t* tail, std::size_t tailSize, std::uint64_t archiveSize,
                          DirectoryLocation* location);

struct MemberEntry {
  std::uint16_t flags;
  std::uint16_t method;
  std::uint32_t crc32;
  // The sizes and the offset as the zip64 extra field gives them where the
  // 32-bit fields are full.
  std::uint64_t compressedSize;
  std::uint64_t uncompressedSize;
  std::uint64_t localHeaderOffset;
  std::uint16_t nameLength;
  MemberTime modified{};
};

constexpr std::uint16_t kMethodStored = 0;
constexpr std::uint16_t kMethodDeflated = 8;

// The entry at offset at of the directory: its name as stored and where the next
// entry begins. False when it is no directory entry or runs past the directory.
bool ReadEntryName(const std::uint8_t* directory, std::size_t directorySize, std::size_t at, StoredName* name,
                   std::size_t* next);

// The first entry whose name matches the wanted name (StoredNameMatches).
// kNotFound when no entry has that name; kCorrupt when an entry runs past the
// directory or lacks a zip64 value that its 32-bit fields announce.
ZipStatus FindMember(const std::uint8_t* directory, std::size_t directorySize, std::uint64_t entryCount,
                     const WantedName& wanted, MemberEntry* member);

// kOk for stored and deflated members; kUnsupported for other methods and
// encrypted members; kCorrupt for a stored member whose two sizes differ.
ZipStatus CheckMemberReadable(const MemberEntry& member);

// The length of the name and extra field that follow a local header's fixed
// part (its first kLocalHeaderSize bytes).
std::size_t LocalHeaderVariableSize(const std::uint8_t* fixedPart);

// Where the member's data begin, after its local header (the fixed part followed
// by LocalHeaderVariableSize bytes, headerSize in all) at headerPosition in the
// file, which lies before dataLimit (the start of the directory), as
// ReadLocalHeader makes sure. kCorrupt when it is no local header, disagrees
// with the directory entry (method, name length, and the sizes unless a data
// descriptor carries them) or the data would run past dataLimit.
ZipStatus LocateMemberData(const std::uint8_t* header, std::size_t headerSize, const MemberEntry& member,
                           std::uint64_t headerPosition, std::uint64_t dataLimit, std::uint64_t* dataOffset);
