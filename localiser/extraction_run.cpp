#include "extraction_run.h"

#include <windows.h>

#include "text.h"
#include "unzip_binding.h"

namespace {

UnzipCommand g_command;

}  // namespace

int ExtractSectionFiles(const char* sectionName, const char* /*archiveFolder*/, const char* /*systemFolder*/,
                        const char* scriptPath, const char* installationFolder, const char* /*languageCode*/,
                        const char* /*windowsFolder*/) {
  char section[256];
  if (!CopyText(section, sectionName)) return 0;
  InitUnzipCommand(g_command);
  char destinationFolder[288];
  CopyText(destinationFolder, installationFolder);
  char keyList[500];
  GetPrivateProfileStringA(section, nullptr, "", keyList, sizeof keyList, scriptPath);
  return 0;
}
