#include "attempt_paths.h"

#include "text.h"

bool BuildMemberPath(char (&memberPath)[kMemberPathCapacity], const char* folder, const char* subFolder,
                     const char* key) {
  if (!CopyText(memberPath, folder) || !AppendBackslashTo(memberPath)) return false;
  if (!EqualsIgnoringCase(subFolder, "NULL") && !(AppendText(memberPath, subFolder) && AppendBackslashTo(memberPath))) {
    return false;
  }
  return AppendText(memberPath, key);
}

namespace {

struct DestinationRule {
  const char* keyword;
  const char* FolderSet::*base;
  const char* subFolder;  // below the base, or nullptr for the base itself
};

const DestinationRule kDestinationRules[] = {
    {"INSTALLDIR", &FolderSet::installationFolder, nullptr},
    {"SYSTEMDIR", &FolderSet::systemFolder, nullptr},
    {"WINDOWSDIR", &FolderSet::windowsFolder, nullptr},
    {"NT40DRIVERSDIR", &FolderSet::systemFolder, "spool\\drivers\\w32x86"},
    {"95DRIVERSDIR", &FolderSet::systemFolder, "spool\\drivers\\win40"},
};

}  // namespace

bool IsDestinationKeyword(const char* keyword) {
  for (const DestinationRule& rule : kDestinationRules) {
    if (Equals(keyword, rule.keyword)) return true;
  }
  return false;
}

DestinationUpdate UpdateDestinationFolder(char (&destinationFolder)[kDestinationCapacity], const char* keyword,
                                          const FolderSet& folders) {
  for (const DestinationRule& rule : kDestinationRules) {
    if (!Equals(keyword, rule.keyword)) continue;
    char folder[kDestinationCapacity];
    const char* base = folders.*rule.base;
    const bool fits = rule.subFolder == nullptr ? CopyText(folder, base) : JoinPath(folder, base, rule.subFolder);
    if (!fits) return DestinationUpdate::kTooLong;
    CopyText(destinationFolder, folder);
    return DestinationUpdate::kChanged;
  }
  return DestinationUpdate::kUnchanged;
}
