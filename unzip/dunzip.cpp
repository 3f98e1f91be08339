#include <type_traits>

#include "archive_file.h"
#include "command_lookup.h"
#include "dunzip32.h"
#include "file_time.h"
#include "member_data.h"
#include "member_name.h"
#include "output_file.h"

static_assert(std::is_same_v<decltype(&dunzip), DunzipEntry>, "the entry the localiser calls");

extern "C" int __stdcall dunzip(UnzipCommand* command) {
  char outputPath[kOutputPathCapacity];
  ArchiveFile archive;
  LocatedMember member;
  if (const LookupResult result = LookUpCommand(command, archive, &member, outputPath);
      result != LookupResult::kFound) {
    return DunzipResultOf(result);
  }

  OutputFile output;
  if (const int result = output.Create(command->destinationFolder); result != kExtracted) return result;
  if (const int result = CopyMemberData(archive, member, output); result != kExtracted) return result;
  // A time that can't be represented leaves the time of extraction.
  FILETIME modified;
  if (FileTimeOf(member.entry.modified, &modified)) output.SetModificationTime(modified);
  return output.PutInPlace(LastPathComponent(outputPath));
}
