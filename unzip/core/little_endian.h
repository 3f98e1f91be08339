// Zip records store their integers little-endian, whatever the host does.
// Pure C++: no Windows header, so that it also builds natively.
#pragma once

#include <cstdint>

inline std::uint16_t ReadUint16(const std::uint8_t* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

// Always inline: it compiles to one load, and a search reads a signature from
// each of thousands of entries, where a call costs more than the load.
[[gnu::always_inline]] inline std::uint32_t ReadUint32(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

inline std::uint64_t ReadUint64(const std::uint8_t* bytes) {
  return static_cast<std::uint64_t>(ReadUint32(bytes)) | static_cast<std::uint64_t>(ReadUint32(bytes + 4)) << 32;
}
