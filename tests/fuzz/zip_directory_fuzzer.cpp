// Arbitrary bytes taken as a zip archive, through every step that reads the
// archive's own records before any data is inflated, each on exact-size buffers.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "zip_directory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::size_t tailSize = size < kEndSearchSpan ? size : kEndSearchSpan;
  DirectoryLocation location;
  if (LocateDirectory(data + size - tailSize, tailSize, size, &location) != ZipStatus::kOk) return 0;
  if (location.offset > size || location.size > size - location.offset) return 0;

  const std::vector<std::uint8_t> directory(data + location.offset, data + location.offset + location.size);
  const WantedName wanted{"eng\\drv\\a.txt", "eng\\drv\\a.txt", "eng\\drv\\a.txt"};
  MemberEntry member;
  if (FindMember(directory.data(), directory.size(), location.entryCount, wanted, &member) != ZipStatus::kOk ||
      CheckMemberReadable(member) != ZipStatus::kOk) {
    return 0;
  }
  const std::uint64_t position = location.archiveStart + member.localHeaderOffset;
  if (position < location.archiveStart || position > size || size - position < kLocalHeaderSize) return 0;
  std::uint8_t fixedPart[kLocalHeaderSize];
  std::memcpy(fixedPart, data + position, sizeof fixedPart);
  const std::size_t headerSize = kLocalHeaderSize + LocalHeaderVariableSize(fixedPart);
  if (size - position < headerSize) return 0;
  const std::vector<std::uint8_t> header(data + position, data + position + headerSize);
  std::uint64_t dataOffset;
  LocateMemberData(header.data(), header.size(), member, position, location.offset, &dataOffset);
  return 0;
}
