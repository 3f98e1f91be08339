// Arbitrary bytes taken as a zip archive, through every step that reads the
// archive's own records before any data is inflated, each on exact-size buffers.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "member_lookup.h"
#include "memory_archive.h"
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
  MemoryArchive archive(data, size);
  LocalHeader header;
  if (ReadLocalHeader(archive, location, member, &header) != LookupResult::kFound) return 0;
  std::uint64_t dataOffset;
  LocateMemberData(header.bytes.get(), header.size, member, header.position, location.offset, &dataOffset);
  return 0;
}
