#include "extra_field.h"

#include "little_endian.h"

bool FindExtraBlock(const std::uint8_t* extra, std::size_t extraSize, std::uint16_t tag, ExtraBlock* block) {
  for (std::size_t at = 0; extraSize - at >= 4;) {
    const std::size_t size = ReadUint16(extra + at + 2);
    if (extraSize - at - 4 < size) return false;
    if (ReadUint16(extra + at) == tag) {
      *block = {extra + at + 4, size};
      return true;
    }
    at += 4 + size;
  }
  return false;
}
