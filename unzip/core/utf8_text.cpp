#include "utf8_text.h"

namespace {

// The number of bytes of the multi-byte sequence that begins at bytes[at], or 0
// when none begins there. The lead byte bounds the second byte so that overlong
// forms, surrogates and code points beyond U+10FFFF are refused.
std::size_t SequenceLength(const std::uint8_t* bytes, std::size_t length, std::size_t at) {
  const std::uint8_t lead = bytes[at];
  std::size_t size = 0;
  std::uint8_t lowest = 0x80;
  std::uint8_t highest = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    size = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    size = 3;
    if (lead == 0xE0) lowest = 0xA0;
    if (lead == 0xED) highest = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    size = 4;
    if (lead == 0xF0) lowest = 0x90;
    if (lead == 0xF4) highest = 0x8F;
  } else {
    return 0;
  }
  if (length - at < size) return 0;
  if (bytes[at + 1] < lowest || bytes[at + 1] > highest) return 0;
  for (std::size_t i = 2; i < size; ++i) {
    if (bytes[at + i] < 0x80 || bytes[at + i] > 0xBF) return 0;
  }
  return size;
}

}  // namespace

bool IsMultiByteUtf8(const std::uint8_t* bytes, std::size_t length) {
  bool multiByte = false;
  for (std::size_t at = 0; at < length;) {
    if (bytes[at] < 0x80) {
      ++at;
      continue;
    }
    const std::size_t size = SequenceLength(bytes, length, at);
    if (size == 0) return false;
    multiByte = true;
    at += size;
  }
  return multiByte;
}
