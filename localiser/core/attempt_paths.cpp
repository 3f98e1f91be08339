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

const DestinationRule kDestinationRules[] = {
    {"INSTALLDIR", &FolderSet::installationFolder, nullptr},
    {"SYSTEMDIR", &FolderSet::systemFolder, nullptr},
    {"WINDOWSDIR", &FolderSet::windowsFolder, nullptr},
    {"NT40DRIVERSDIR", &FolderSet::systemFolder, "spool\\drivers\\w32x86"},
    {"95DRIVERSDIR", &FolderSet::systemFolder, "spool\\drivers\\win40"},
};
const std::size_t kDestinationRuleCount = sizeof kDestinationRules / sizeof kDestinationRules[0];

const DestinationRule* FindDestinationRule(const char* keyword) {
  for (const DestinationRule& rule : kDestinationRules) {
    if (Equals(keyword, rule.keyword)) return &rule;
  }
  return nullptr;
}

DestinationUpdate UpdateDestinationFolder(char (&destinationFolder)[kDestinationCapacity], const char* keyword,
                                          const FolderSet& folders) {
  const DestinationRule* rule = FindDestinationRule(keyword);
  if (rule == nullptr) return DestinationUpdate::kUnchanged;
  char folder[kDestinationCapacity];
  const char* base = folders.*rule->base;
  const bool fits = rule->subFolder == nullptr ? CopyText(folder, base) : JoinPath(folder, base, rule->subFolder);
  if (!fits) return DestinationUpdate::kTooLong;
  CopyText(destinationFolder, folder);
  return DestinationUpdate::kChanged;
}
