#include "replaced_files.h"

#include "checker_paths.h"

std::string InstalledFilePath(const KeyReport& key) {
  return JoinedPath(key.destinationFolder, LastComponent(key.memberPath));
}

void FindReplacedFiles(const SectionReport& section, std::vector<Finding>* findings) {
  for (const LanguageRun& run : section.runs) {
    for (const KeyReport& key : run.keys) {
      // An empty folder is one the request left open: nothing there to replace.
      if (key.fate != KeyFate::kInstalled || key.destinationFolder.empty() || key.target == TargetFile::kAbsent)
        continue;
      // Windows refuses to move a file over a read-only one; Wine does not.
      const FindingCode code =
          key.target == TargetFile::kReadOnlyFile ? FindingCode::kReplacesReadOnlyFile : FindingCode::kReplacesFile;
      findings->push_back(
          MakeFinding(code, section.name, key.key,
                      {TextFact(FactKey::kPath, InstalledFilePath(key)), TextFact(FactKey::kKeyword, key.keyword)},
                      {run.language}));
    }
  }
}
