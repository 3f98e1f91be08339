// The extra field of a directory entry or local header: a run of blocks, each a
// 16-bit tag, a 16-bit length and that many bytes. Pure C++.
#pragma once

#include <cstddef>
#include <cstdint>

struct ExtraBlock {
  const std::uint8_t* data;
  std::size_t size;
};

constexpr std::uint16_t kZip64ExtraTag = 0x0001;
constexpr std::uint16_t kUnicodePathExtraTag = 0x7075;
constexpr std::uint16_t kNtfsExtraTag = 0x000a;
constexpr std::uint16_t kExtendedTimestampTag = 0x5455;

// The first block with the tag. A block that runs past the field ends the walk:
// archivers pad extra fields, and what follows such a block has no frame.
bool FindExtraBlock(const std::uint8_t* extra, std::size_t extraSize, std::uint16_t tag, ExtraBlock* block);
