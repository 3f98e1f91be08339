#include "result_words.h"

#include "unzip_results.h"

std::string ResultInWords(int result) {
  switch (result) {
    case kInvalidCommand:
      return "the unzip library refuses the command (no plain file name, or a path too long)";
    case kCorruptArchive:
      return "the archive is damaged";
    case kChecksumMismatch:
      return "the member's checksum is wrong";
    case kUnsupportedMember:
      return "the member is stored in a way the unzip library does not read";
    case kWriteFailed:
      return "the destination folder does not exist";
    case kReadFailed:
      return "the archive cannot be read";
    case kOutOfMemory:
      return "the unzip library runs out of memory";
    case kArchiveOutOfReach:
      return "the archive cannot be opened";
    case kMemberNotInArchive:
      return "the member is not in the archive";
    default:
      break;
  }
  return "the unzip library answers " + std::to_string(result);
}
