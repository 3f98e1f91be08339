// Arbitrary text taken as the installer's argument string, as a script value and
// as what a key list read left in its buffer: splitting, path building, the
// reaction to every result the run tells apart and the walk over the key names.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "arguments.h"
#include "attempt_paths.h"
#include "file_entry.h"
#include "profile_text.h"
#include "result_reaction.h"
#include "text.h"

namespace {

// The read wrote the input and its terminator into a block of exactly that size,
// so a walk past what it wrote reads outside the block.
void WalkKeyList(const std::uint8_t* data, std::size_t size) {
  std::vector<char> list(data, data + size);
  list.push_back('\0');
  // A platform that answers more than it wrote is held to the block too.
  for (std::size_t returned : {size, size + 1000}) {
    const std::size_t length = KeyListLength(list.size(), returned);
    std::size_t position = 0;
    while (const char* key = KeyAt(list.data(), length, position)) {
      char memberPath[kMemberPathCapacity];
      BuildMemberPath(memberPath, "eng", "NULL", key);
      position += BoundedLength(key, length - position) + 1;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  char text[600];
  const std::size_t length = size < sizeof text - 1 ? size : sizeof text - 1;
  std::memcpy(text, data, length);
  text[length] = '\0';

  Arguments arguments;
  SplitArguments(text, arguments);

  std::vector<char> value(data, data + size);
  value.push_back('\0');
  const FileEntry entry = SplitFileEntry(value.data(), value.size());

  char memberPath[kMemberPathCapacity];
  BuildMemberPath(memberPath, entry.fallbackFolder, entry.subFolder, entry.archiveName);
  char destination[kDestinationCapacity] = "C:\\DEST";
  UpdateDestinationFolder(destination, entry.destinationKeyword, {entry.diskLabel, entry.alternativeDiskLabel, ""});
  char archivePath[kArchivePathCapacity];
  JoinPath(archivePath, entry.alternativeDiskNumber, entry.alternativeArchiveName);
  ParseDecimal(entry.diskNumber);

  KeySwitches switches{};
  const char* label = "";
  for (int result : {11, 9, 11, 11, 9, 0}) ReactToResult(result, entry, switches, &label);

  WalkKeyList(data, size);
  return 0;
}
