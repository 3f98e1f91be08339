#include "replaced_files.h"

#include <windows.h>

#include "attempt_paths.h"
#include "member_name.h"

namespace {

// Where the folder lies, for the folders other programs share.
std::string FolderNote(const std::string& keyword) {
  const DestinationRule* rule = FindDestinationRule(keyword.c_str());
  if (rule == nullptr || rule->base == &FolderSet::installationFolder) return "";
  if (rule->subFolder != nullptr) return " in a printer-driver folder of the System folder";
  return rule->base == &FolderSet::systemFolder
             ? " in the System folder, where Windows and other programs keep their own files"
             : " in the Windows folder, where Windows and other programs keep their own files";
}

}  // namespace

void FindReplacedFiles(const SectionReport& section, std::vector<Finding>* findings) {
  for (const LanguageRun& run : section.runs) {
    for (const KeyReport& key : run.keys) {
      // An empty folder is one the request left open: nothing there to replace.
      if (key.fate != KeyFate::kInstalled || key.destinationFolder.empty()) continue;
      std::string path = key.destinationFolder;
      if (path.back() != '\\') path += '\\';
      path += LastPathComponent(key.memberPath.c_str());
      const DWORD attributes = GetFileAttributesA(path.c_str());
      if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) continue;
      std::string reason = "replaces the existing file " + path + FolderNote(key.keyword);
      if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        // Windows refuses to move a file over a read-only one; Wine does not.
        reason +=
            "; it is read-only, and Windows refuses to replace a read-only file: the unzip library cannot "
            "write the new one and the file is not installed (Wine replaces it)";
        findings->push_back({Grade::kError, section.name, key.key, LanguageName(run), reason});
      } else {
        findings->push_back({Grade::kWarning, section.name, key.key, LanguageName(run), reason});
      }
    }
  }
}
