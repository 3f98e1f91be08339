// Arbitrary bytes taken as a whole archive file: the end records, the
// directory, the local header and where the data lie, as dunzip looks a member
// up, through a reader that refuses every read outside the file.
#include <cstddef>
#include <cstdint>

#include "member_lookup.h"
#include "memory_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MemoryArchive archive(data, size);
  const WantedName wanted{"eng\\drv\\a.txt", "eng\\drv\\a.txt", "eng\\drv\\a.txt"};
  LocatedMember member;
  LookUpMember(archive, wanted, &member);
  return 0;
}
