#include "working_environment.h"

#include <windows.h>

#include "arguments.h"

bool ChangeDirectory(const char* folder) {
  if (!SetCurrentDirectoryA(folder)) return false;
  char current[MAX_PATH];
  const DWORD length = GetCurrentDirectoryA(sizeof current, current);
  if (length == 0 || length >= sizeof current) return false;
  if ((current[0] == '\\' && current[1] == '\\') || (current[0] == '/' && current[1] == '/')) return true;

  char drive = current[0];
  if (drive >= 'a' && drive <= 'z') drive = static_cast<char>(drive - 'a' + 'A');
  const char variable[] = {'=', drive, ':', '\0'};
  return SetEnvironmentVariableA(variable, current) != FALSE;
}

bool ChangeDrive(int driveNumber) {
  if (driveNumber < 1 || driveNumber > 31) return false;
  const char drive[] = {static_cast<char>(driveNumber + kDriveLetterBase), ':', '\0'};
  return SetCurrentDirectoryA(drive) != FALSE;
}

namespace {

// A folder that the query could not hold is left empty, never cut.
void KeepFolderIfItFits(UINT length, char (&folder)[kFieldCapacity]) {
  if (length == 0 || length >= kFolderQuerySize) folder[0] = '\0';
}

}  // namespace

void GetWindowsFolders(char (&windowsFolder)[kFieldCapacity], char (&systemFolder)[kFieldCapacity]) {
  KeepFolderIfItFits(GetWindowsDirectoryA(windowsFolder, kFolderQuerySize), windowsFolder);
  KeepFolderIfItFits(GetSystemDirectoryA(systemFolder, kFolderQuerySize), systemFolder);
}

void GetLanguageCode(char (&languageCode)[kLanguageCodeCapacity]) {
  char value[kLanguageCodeCapacity];
  GetProfileStringA("intl", "sLanguage", "eng", value, sizeof value);
  wsprintfA(languageCode, "%s", value);
}
