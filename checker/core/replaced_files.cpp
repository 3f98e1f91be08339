/*
 * Finds the keys whose file, with the destination folders given, would land on an existing file or
 * be refused by a read-only file or a folder under that name. For each such key it adds one
 * finding, naming the path the file would take and the destination keyword, for the key's
 * language.
 */
#include "replaced_files.h"

#include "checker_paths.h"

std::string InstalledFilePath(const KeyReport& key) {
  // Only the member's last path component joins the folder, so the member's own subfolders inside
  // the archive never appear in the path.
  return JoinedPath(key.destinationFolder, LastComponent(key.memberPath));
}

bool RefusedByTarget(const KeyReport& key) {
  return key.fate == KeyFate::kRefused &&
         (key.target == TargetFile::kReadOnlyFile || key.target == TargetFile::kFolder);
}

void FindReplacedFiles(const SectionReport& section, std::vector<Finding>* findings) {
  for (const LanguageRun& run : section.runs) {
    for (const KeyReport& key : run.keys) {
      // An empty folder is one the request left open: nothing there to replace.
      if (key.destinationFolder.empty()) continue;
      const bool replaced = key.fate == KeyFate::kInstalled && key.target == TargetFile::kFile;
      if (!replaced && !RefusedByTarget(key)) continue;
      // An installed key that landed on a file gives kReplacesFile; otherwise RefusedByTarget
      // passed, so a read-only file gives kReplacesReadOnlyFile and the only case left, a folder,
      // gives kFolderInTheWay.
      const FindingCode code = replaced                                  ? FindingCode::kReplacesFile
                               : key.target == TargetFile::kReadOnlyFile ? FindingCode::kReplacesReadOnlyFile
                                                                         : FindingCode::kFolderInTheWay;
      findings->push_back(
          MakeFinding(code, section.name, key.key,
                      {TextFact(FactKey::kPath, InstalledFilePath(key)), TextFact(FactKey::kKeyword, key.keyword)},
                      {run.language}));
    }
  }
}
