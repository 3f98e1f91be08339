// Arbitrary bytes taken as a directory entry's flags, name and extra field and
// as the three forms of the path asked for, each in a buffer of its exact size.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "stored_name.h"

namespace {

// The next part of the input: a length byte, then that many bytes (fewer at the end).
std::vector<std::uint8_t> NextPart(const std::uint8_t*& data, std::size_t& size) {
  if (size == 0) return {};
  std::size_t length = *data++;
  --size;
  if (length > size) length = size;
  std::vector<std::uint8_t> part(data, data + length);
  data += length;
  size -= length;
  return part;
}

std::string TextOf(const std::vector<std::uint8_t>& part) {
  std::string text(part.begin(), part.end());
  return text.substr(0, text.find('\0'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const auto flags = static_cast<std::uint16_t>(data[0] | data[1] << 8);
  data += 2;
  size -= 2;
  const std::vector<std::uint8_t> name = NextPart(data, size);
  const std::vector<std::uint8_t> extra = NextPart(data, size);
  const std::string ansi = TextOf(NextPart(data, size));
  const std::string utf8 = TextOf(NextPart(data, size));
  const std::string oem = TextOf(NextPart(data, size));

  const StoredName stored{flags, name.data(), name.size(), extra.data(), extra.size()};
  const WantedName wanted{ansi.c_str(), utf8.empty() ? nullptr : utf8.c_str(), oem.empty() ? nullptr : oem.c_str()};
  StoredNameMatches(stored, wanted);
  return 0;
}
