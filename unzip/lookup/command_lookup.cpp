#include "command_lookup.h"

#include "directory_cache.h"
#include "file_names.h"

LookupResult OpenCommandArchive(const UnzipCommand* command, ArchiveFile& archive, MemberPathForms* memberPath,
                                char (&outputPath)[kOutputPathCapacity]) {
  if (command == nullptr || command->recordLength < static_cast<std::int32_t>(sizeof(UnzipCommand))) {
    return LookupResult::kInvalidCommand;
  }
  if (command->archivePath == nullptr || command->memberPath == nullptr || command->destinationFolder == nullptr) {
    return LookupResult::kInvalidCommand;
  }
  if (BuildOutputPath(outputPath, command->destinationFolder, command->memberPath) != OutputPathStatus::kBuilt) {
    return LookupResult::kInvalidCommand;
  }
  bool device = false;
  if (NamesDevice(LastPathComponent(outputPath), &device) == FileText::kOutOfMemory) return LookupResult::kOutOfMemory;
  if (device) return LookupResult::kInvalidCommand;
  if (!archive.Open(command->archivePath)) return LookupResult::kArchiveOutOfReach;
  if (!memberPath->Convert(command->memberPath)) return LookupResult::kOutOfMemory;
  return LookupResult::kFound;
}

LookupResult LookUpCommand(const UnzipCommand* command, ArchiveFile& archive, LocatedMember* member,
                           char (&outputPath)[kOutputPathCapacity]) {
  MemberPathForms memberPath;
  if (const LookupResult opened = OpenCommandArchive(command, archive, &memberPath, outputPath);
      opened != LookupResult::kFound) {
    return opened;
  }
  return LookUpMemberCached(archive, command->archivePath, memberPath.wanted(), member);
}
