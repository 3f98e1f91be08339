#include <windows.h>

#include "arguments.h"
#include "extraction_run.h"
#include "meravint.h"
#include "text.h"
#include "unzip_binding.h"
#include "working_environment.h"

namespace {

// Set while a call is in progress: a zero-initialised long taken by an
// interlocked exchange, so no lock object and no static initialiser.
volatile LONG g_callInProgress;

int Localise(const char* argumentString) {
  Arguments arguments;
  char scriptPath[kFieldCapacity];
  // Outside the installer's contract: refuse before anything changes rather than
  // work with a cut path or missing fields. "DUNZIP32.DLL" is as long as
  // "MERAVINT.INI", so the library's path fits whenever the script path does.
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

}  // namespace

int __cdecl StartLocaliser(const char* argumentString) {
  // The binding, the command record, the current directory and the environment
  // serve one call at a time. A call that overlaps one in progress (another
  // thread's, or one made from the disk prompt's message loop) would free the
  // library the running call still uses: it is refused and touches nothing.
  if (InterlockedExchange(&g_callInProgress, 1) != 0) return -1;
  const int status = Localise(argumentString);
  InterlockedExchange(&g_callInProgress, 0);
  return status;
}
