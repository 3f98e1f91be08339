// The directory of a zip archive, read from byte buffers: the end record that
// locates it, the entry that names a member and the local header in front of
// the member's data. Pure C++, no Windows header, so that it also builds natively.
#pragma once

#include <cstddef>
#include <cstdint>

enum class ZipStatus { kOk, kNotFound, kCorrupt, kUnsupported };

constexpr std::size_t kEndRecordSize = 22;
// The end record lies within this many bytes of the archive's end: its comment
// has at most 65535 bytes.
constexpr std::size_t kEndSearchSpan = kEndRecordSize + 0xFFFF;
// Far beyond any installation medium's archive; the directory is read whole.
constexpr std::uint32_t kMaxDirectorySize = 16u * 1024u * 1024u;
constexpr std::size_t kLocalHeaderSize = 30;

struct DirectoryLocation {
  std::uint32_t offset;
  std::uint32_t size;
  std::uint16_t entryCount;
};

// tail: the last tailSize bytes (at most kEndSearchSpan) of an archive of
// archiveSize bytes. kCorrupt when no end record is found or its directory does
// not lie before it; kUnsupported for archives spanning disks, zip64 archives and
// directories larger than kMaxDirectorySize.
ZipStatus LocateDirectory(const std::uint8_t* tail, std::size_t tailSize, std::uint64_t archiveSize,
                          DirectoryLocation* location);

struct MemberEntry {
  std::uint16_t flags;
  std::uint16_t method;
  std::uint32_t crc32;
  std::uint32_t compressedSize;
  std::uint32_t uncompressedSize;
  std::uint32_t localHeaderOffset;
};

constexpr std::uint16_t kMethodStored = 0;
constexpr std::uint16_t kMethodDeflated = 8;

// The first entry whose name is memberPath (SameMemberName). kNotFound when no
// entry has that name; kCorrupt when an entry runs past the directory.
ZipStatus FindMember(const std::uint8_t* directory, std::size_t directorySize, std::uint16_t entryCount,
                     const char* memberPath, MemberEntry* member);

// Called with every entry's name in the directory's order; the name is not
// terminated.
using MemberNameVisitor = void (*)(const char* name, std::size_t length, void* context);

// kCorrupt when an entry runs past the directory (the names before it were visited).
ZipStatus VisitMemberNames(const std::uint8_t* directory, std::size_t directorySize, std::uint16_t entryCount,
                           MemberNameVisitor visit, void* context);

// kOk for stored and deflated members; kUnsupported for other methods, encrypted
// members and zip64 sizes; kCorrupt for a stored member whose two sizes differ.
ZipStatus CheckMemberReadable(const MemberEntry& member);

// Where the member's data begin, after its local header with the header's own
// name and extra field. kCorrupt when the header is not a local header or the
// data would run past dataLimit (the start of the directory).
ZipStatus LocateMemberData(const std::uint8_t (&localHeader)[kLocalHeaderSize], const MemberEntry& member,
                           std::uint64_t dataLimit, std::uint64_t* dataOffset);
