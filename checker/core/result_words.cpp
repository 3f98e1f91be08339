/*
 * Maps the unzip library's result codes and a target file's state to the words the findings use.
 * RefusalWords chooses between them for a refused key: a target that refuses replacement wins,
 * else the library's answer.
 */
#include "result_words.h"

#include "replaced_files.h"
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
  // A code without a case of its own is told by its number, as in "the unzip library answers 7".
  return "the unzip library answers " + std::to_string(result);
}

std::string TargetRefusalWords(TargetFile target, const std::string& path) {
  switch (target) {
    case TargetFile::kReadOnlyFile:
      return "Windows refuses to replace the read-only file " + path;
    case TargetFile::kFolder:
      return "a folder " + path + " has the file's name, and no file can replace it";
    case TargetFile::kAbsent:
    case TargetFile::kFile:
      break;
  }
  // An absent file or a plain file refuses nothing, and the empty string tells RefusalWords to
  // fall back on the library's answer.
  return "";
}

std::string RefusalWords(const KeyReport& key) {
  const std::string target = TargetRefusalWords(key.target, InstalledFilePath(key));
  return target.empty() ? ResultInWords(key.result) : target;
}
