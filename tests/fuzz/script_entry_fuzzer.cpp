// Arbitrary text taken as the installer's argument string and as a script value:
// splitting, path building and the reaction to every result the run tells apart.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "arguments.h"
#include "attempt_paths.h"
#include "file_entry.h"
#include "result_reaction.h"
#include "text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  char text[kValueCapacity + 100];
  const std::size_t length = size < sizeof text - 1 ? size : sizeof text - 1;
  std::memcpy(text, data, length);
  text[length] = '\0';

  Arguments arguments;
  SplitArguments(text, arguments);

  char value[kValueCapacity];
  const std::size_t valueLength = length < sizeof value - 1 ? length : sizeof value - 1;
  std::memcpy(value, text, valueLength);
  value[valueLength] = '\0';
  const FileEntry entry = SplitFileEntry(value);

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
  return 0;
}
