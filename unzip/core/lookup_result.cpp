#include "lookup_result.h"

DunzipResult DunzipResultOf(LookupResult result) {
  switch (result) {
    case LookupResult::kFound:
      return kExtracted;
    case LookupResult::kInvalidCommand:
      return kInvalidCommand;
    case LookupResult::kArchiveOutOfReach:
      return kArchiveOutOfReach;
    case LookupResult::kNotInArchive:
      return kMemberNotInArchive;
    case LookupResult::kCorruptArchive:
      return kCorruptArchive;
    case LookupResult::kUnsupported:
      return kUnsupportedMember;
    case LookupResult::kReadFailed:
      return kReadFailed;
    case LookupResult::kOutOfMemory:
      break;
  }
  return kOutOfMemory;
}
