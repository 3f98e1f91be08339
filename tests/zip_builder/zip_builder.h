// Builds zip archives byte by byte for the tests, including ones no zip tool
// would write: wrong checksums, odd methods, names with "..", a drive or a
// leading slash. Pure C++, so that the native tests use it too.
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
};

// A stored member whose recorded values all agree with its data.
ZipMember StoredMember(const std::string& name, const std::string& content);

// Local headers with their data, the central directory, then the end record.
std::string BuildZip(const std::vector<ZipMember>& members, const std::string& comment = "");
