// Arbitrary bytes taken as a directory entry's flags, name and extra field and
// as the three forms of the path asked for, each in a buffer of its exact size.
// Whether the name reads as UTF-8 is checked against a decoder that works the
// other way round: well-formed UTF-8 is what re-encodes to the same bytes; the
// search's quick test against the full comparison.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "stored_name.h"
#include "utf8_text.h"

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

void Encode(std::uint32_t code, std::vector<std::uint8_t>* out) {
  if (code < 0x80) {
    out->push_back(static_cast<std::uint8_t>(code));
    return;
  }
  const int size = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
  static const std::uint8_t kLeads[] = {0, 0, 0xC0, 0xE0, 0xF0};
  out->push_back(static_cast<std::uint8_t>(kLeads[size] | code >> (6 * (size - 1))));
  for (int i = size - 2; i >= 0; --i) out->push_back(static_cast<std::uint8_t>(0x80 | ((code >> (6 * i)) & 0x3F)));
}

// Decodes by the lead byte's bit pattern alone, then asks for the same bytes back.
bool IsMultiByteUtf8Reference(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::uint8_t> again;
  bool multiByte = false;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::uint8_t lead = bytes[at];
    const int size = lead < 0x80             ? 1
                     : (lead & 0xE0) == 0xC0 ? 2
                     : (lead & 0xF0) == 0xE0 ? 3
                     : (lead & 0xF8) == 0xF0 ? 4
                                             : 0;
    if (size == 0 || bytes.size() - at < static_cast<std::size_t>(size)) return false;
    std::uint32_t code = size == 1 ? lead : lead & (0x7F >> size);
    for (int i = 1; i < size; ++i) {
      if ((bytes[at + i] & 0xC0) != 0x80) return false;
      code = code << 6 | (bytes[at + i] & 0x3F);
    }
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    Encode(code, &again);
    multiByte = multiByte || size > 1;
    at += static_cast<std::size_t>(size);
  }
  return multiByte && again == bytes;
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
  // The search's quick test may only turn away names that do not match.
  if (StoredNameMatches(stored, wanted) && !MayMatch(stored, MeasureWantedName(wanted))) std::abort();
  if (IsMultiByteUtf8(name.data(), name.size()) != IsMultiByteUtf8Reference(name)) std::abort();
  return 0;
}
