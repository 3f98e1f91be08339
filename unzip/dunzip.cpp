#include <type_traits>

#include "archive_file.h"
#include "directory_cache.h"
#include "dunzip32.h"
#include "member_data.h"
#include "member_path_forms.h"
#include "output_file.h"
#include "output_path.h"

static_assert(std::is_same_v<decltype(&dunzip), DunzipEntry>, "the entry the localiser calls");

extern "C" int __stdcall dunzip(UnzipCommand* command) {
  if (command == nullptr || command->recordLength < static_cast<std::int32_t>(sizeof(UnzipCommand))) {
    return kInvalidCommand;
  }
  if (command->archivePath == nullptr || command->memberPath == nullptr || command->destinationFolder == nullptr) {
    return kInvalidCommand;
  }
  char outputPath[kOutputPathCapacity];
  if (BuildOutputPath(outputPath, command->destinationFolder, command->memberPath) != OutputPathStatus::kBuilt) {
    return kInvalidCommand;
  }

  ArchiveFile archive;
  if (!archive.Open(command->archivePath)) return kArchiveOutOfReach;
  MemberPathForms memberPath;
  if (!memberPath.Convert(command->memberPath)) return kOutOfMemory;
  LocatedMember member;
  if (const int result = LookUpMemberCached(archive, command->archivePath, memberPath.wanted(), &member);
      result != kExtracted) {
    return result;
  }

  OutputFile output;
  if (!output.Create(command->destinationFolder)) return kWriteFailed;
  if (const int result = CopyMemberData(archive, member, output); result != kExtracted) return result;
  return output.PutInPlace(outputPath) ? kExtracted : kWriteFailed;
}
