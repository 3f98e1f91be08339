// What a built DLL declares about itself: its export directory, the DLLs it
// imports and its version resource.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct ExportedName {
  std::string name;
  unsigned ordinal;
};

struct ExportDirectory {
  std::string moduleName;
  std::vector<ExportedName> names;
  unsigned functionCount;
};

ExportDirectory ReadExportDirectory(HMODULE module);
std::vector<std::string> ImportedDllNames(HMODULE module);
// True when the name is one of the system DLLs a shipped library may import.
bool IsSystemDll(const std::string& dllName);

struct VersionResource {
  bool found;
  VS_FIXEDFILEINFO fixed;
  std::vector<DWORD> translations;  // language in the low word, code page in the high word
};

VersionResource ReadVersionResource(const std::string& path);
// A string of the version block for the given language and code page; "<missing>"
// when it is absent.
std::string ReadVersionString(const std::string& path, const char* languageAndCodePage, const char* name);
