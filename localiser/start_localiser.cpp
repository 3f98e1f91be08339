#include "arguments.h"
#include "extraction_run.h"
#include "meravint.h"
#include "text.h"
#include "unzip_binding.h"
#include "working_environment.h"

int __cdecl StartLocaliser(const char* argumentString) {
  Arguments arguments;
  char scriptPath[kFieldCapacity];
  // Outside the installer's contract: refuse before anything changes rather than
  // work with a cut path. "DUNZIP32.DLL" is as long as "MERAVINT.INI", so the
  // library's path fits whenever the script path does.
  if (!SplitArguments(argumentString, arguments) || !JoinPath(scriptPath, arguments.scriptFolder, "MERAVINT.INI")) {
    return -1;
  }

  const int driveNumber = GetDriveNumber(arguments.scriptFolder);
  ChangeDirectory(arguments.scriptFolder);
  ChangeDrive(driveNumber);

  char windowsFolder[kFieldCapacity];
  char systemFolder[kFieldCapacity];
  GetWindowsFolders(windowsFolder, systemFolder);
  char languageCode[kLanguageCodeCapacity];
  GetLanguageCode(languageCode);

  LoadUnzipLibrary(arguments.scriptFolder, &g_unzipBinding.module, &g_unzipBinding.dunzip);
  int status = -1;
  if (g_unzipBinding.module != nullptr && g_unzipBinding.dunzip != nullptr) {
    status = 0;
    ExtractSectionFiles(arguments.sectionName, arguments.archiveFolder, systemFolder, scriptPath,
                        arguments.installationFolder, languageCode, windowsFolder);
  }
  UnloadUnzipLibrary(&g_unzipBinding.module, &g_unzipBinding.dunzip);
  return status;
}
