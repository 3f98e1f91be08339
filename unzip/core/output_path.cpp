#include "output_path.h"

#include "bounded_text.h"
#include "member_name.h"

OutputPathStatus BuildOutputPath(char (&path)[kOutputPathCapacity], const char* destinationFolder,
                                 const char* memberPath) {
  path[0] = '\0';
  // An empty folder would put the file at the root of the current drive.
  if (destinationFolder[0] == '\0') return OutputPathStatus::kNoFolder;
  const char* name = LastPathComponent(memberPath);
  if (!IsPlainFileName(name)) return OutputPathStatus::kUnusableName;
  const std::size_t folderLength = BoundedLength(destinationFolder, kOutputPathCapacity);
  const char last = destinationFolder[folderLength - 1];
  const bool joined = CopyText(path, destinationFolder) && (last == '\\' || last == '/' || AppendText(path, "\\")) &&
                      AppendText(path, name);
  if (joined) return OutputPathStatus::kBuilt;
  path[0] = '\0';
  return OutputPathStatus::kTooLong;
}
