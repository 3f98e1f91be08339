#include "script_reading.h"

#include <windows.h>

void ReadKeyList(const char* scriptPath, const char* sectionName, char (&keyList)[kKeyListCapacity]) {
  GetPrivateProfileStringA(sectionName, nullptr, "", keyList, sizeof keyList, scriptPath);
}

void ReadEntryValue(const char* scriptPath, const char* sectionName, const char* key, char (&value)[kValueCapacity]) {
  GetPrivateProfileStringA(sectionName, key, "", value, sizeof value, scriptPath);
}

bool FileExists(const char* path) {
  WIN32_FIND_DATAA data;
  HANDLE search = FindFirstFileA(path, &data);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  return true;
}
