// Arbitrary bytes taken as a zip archive, through every step that reads the
// archive's own records before any data is inflated.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "zip_directory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::size_t tailSize = size < kEndSearchSpan ? size : kEndSearchSpan;
  DirectoryLocation location;
  if (LocateDirectory(data + size - tailSize, tailSize, size, &location) != ZipStatus::kOk) return 0;
  if (static_cast<std::uint64_t>(location.offset) + location.size > size) return 0;

  MemberEntry member;
  if (FindMember(data + location.offset, location.size, location.entryCount, "eng\\drv\\a.txt", &member) !=
          ZipStatus::kOk ||
      CheckMemberReadable(member) != ZipStatus::kOk) {
    return 0;
  }
  if (static_cast<std::uint64_t>(member.localHeaderOffset) + kLocalHeaderSize > size) return 0;
  std::uint8_t localHeader[kLocalHeaderSize];
  std::memcpy(localHeader, data + member.localHeaderOffset, sizeof localHeader);
  std::uint64_t dataOffset;
  LocateMemberData(localHeader, member, location.offset, &dataOffset);
  return 0;
}
