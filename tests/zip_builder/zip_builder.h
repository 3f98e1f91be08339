// Builds zip archives byte by byte for the tests, including ones no zip tool
// would write: wrong checksums, odd methods, names with "..", a drive or a
// leading slash, local headers that disagree with the directory. Pure C++, so
// that the native tests use it too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The standard CRC-32 of zip, computed here independently of the library's.
std::uint32_t Crc32Of(const std::string& data);

struct ZipMember {
  std::string name;
  // What the archive holds: the data themselves for a stored member, the raw
  // deflate stream for a deflated one.
  std::string storedData;
  // The data once extracted; its length and CRC-32 go into the headers.
  std::string content;
  std::uint16_t method = 0;
  std::uint16_t flags = 0;
  std::uint32_t crcFlip = 0;  // XORed into the recorded CRC-32
  std::int64_t uncompressedSizeDelta = 0;
  // The DOS date (high half) and time (low half); 1 January 1980, midnight.
  std::uint32_t dosDateTime = 0x00210000;
  // Sizes and offset in zip64 extra fields, their 32-bit fields full.
  bool zip64 = false;
  // Flag bit 3: the local header holds zeros, a data descriptor follows the data.
  bool dataDescriptor = false;
  // Extra field blocks of the directory entry, behind a zip64 block.
  std::string directoryExtra;
  // Where the local header differs from the directory entry.
  std::string localName;  // empty: the entry's name
  int localMethod = -1;   // -1: the entry's method
  std::int64_t localCompressedSizeDelta = 0;
};

// A stored member whose recorded values all agree with its data.
ZipMember StoredMember(const std::string& name, const std::string& content);

// One extra field block: tag, length, data.
std::string ExtraBlockOf(std::uint16_t tag, const std::string& data);
// A DOS date and time as ZipMember::dosDateTime holds it; no check that it is valid.
std::uint32_t DosDateTime(unsigned year, unsigned month, unsigned day, unsigned hour, unsigned minute, unsigned second);
// The extended-timestamp extra field with the modification time (seconds since 1970 UTC).
std::string ExtendedTimestampExtra(std::int32_t modified);
// The NTFS extra field, each of its three times the given FILETIME value.
std::string NtfsTimesExtra(std::uint64_t modified);
// Info-ZIP's Unicode path extra field for a name stored as rawName.
std::string UnicodePathExtra(const std::string& rawName, const std::string& utf8Name, std::uint8_t version = 1);

struct ZipLayout {
  std::string comment;
  // A zip64 end record and locator, the end record's values full.
  bool zip64EndRecord = false;
  // Bytes in front of the archive that its offsets do not count.
  std::string prefix;
  // Added to every recorded offset: the archive as it reads behind so many bytes.
  std::uint64_t offsetBase = 0;
};

// Local headers with their data, the central directory, then the end record
// (and zip64 end record when asked for or more than 65535 members need one).
std::string BuildZip(const std::vector<ZipMember>& members, const ZipLayout& layout);
std::string BuildZip(const std::vector<ZipMember>& members, const std::string& comment = "");
