// The zip64 path with its signatures in place: the input taken as an archive
// whose end record, zip64 locator and zip64 end record lie in its last 98
// bytes, their signatures written over whatever the input holds there, and the
// member looked up in it. A zip64 archive packed by zip -fz is a seed as it is.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "member_lookup.h"
#include "memory_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kZip64EndRecordSize + kZip64LocatorSize + kEndRecordSize) return 0;
  std::vector<std::uint8_t> file(data, data + size);
  std::memcpy(file.data() + size - kEndRecordSize, "PK\x05\x06", 4);
  std::memcpy(file.data() + size - kEndRecordSize - kZip64LocatorSize, "PK\x06\x07", 4);
  std::memcpy(file.data() + size - kEndRecordSize - kZip64LocatorSize - kZip64EndRecordSize, "PK\x06\x06", 4);

  MemoryArchive archive(file.data(), file.size());
  const WantedName wanted{"eng\\drv\\a.txt", "eng\\drv\\a.txt", "eng\\drv\\a.txt"};
  LocatedMember member;
  LookUpMember(archive, wanted, &member);
  return 0;
}
