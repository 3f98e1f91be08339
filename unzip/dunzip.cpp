#include <type_traits>

#include "archive_file.h"
#include "command_lookup.h"
#include "dunzip32.h"
#include "member_data.h"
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
  if (!output.Create(command->destinationFolder)) return kWriteFailed;
  if (const int result = CopyMemberData(archive, member, output); result != kExtracted) return result;
  return output.PutInPlace(outputPath) ? kExtracted : kWriteFailed;
}
