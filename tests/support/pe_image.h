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
// True when the name is one of the KnownDLLs, the system DLLs a shipped library
// may import.
bool IsKnownDll(const std::string& dllName);

// Checks that the module exports exactly these names, with these ordinals, under
// this module name, and imports nothing but KnownDLLs.
void ExpectExportsAndKnownDllImports(HMODULE module, const char* moduleName, const std::vector<ExportedName>& names);

struct VersionResource {
  bool found;
  VS_FIXEDFILEINFO fixed;
  std::vector<DWORD> translations;  // language in the low word, code page in the high word
};

VersionResource ReadVersionResource(const std::string& path);

// The version block every deliverable carries: English (United Kingdom), Unicode
// code page, its name as InternalName, and one version for file and product. A
// DLL's name is its FileDescription too, and the name with ".DLL" its
// OriginalFilename; a program says what it is and names its own file.
struct ExpectedVersion {
  const char* name;                   // "MERAVINT"
  DWORD versionMostSignificant;       // 0x00020000 for 2.0
  DWORD versionLeastSignificant;      // 0x00000000 for .0.0
  const char* versionText;            // "2, 0, 0, 0"
  DWORD fileType = VFT_DLL;           // VFT_APP for a program
  const char* description = nullptr;  // a program's FileDescription
  const char* fileName = nullptr;     // a program's OriginalFilename
};

// Checks the block through GetFileVersionInfoA as a failing test would report it.
void ExpectVersionResource(const std::string& path, const ExpectedVersion& expected);
// A string of the version block for the given language and code page; "<missing>"
// when it is absent.
std::string ReadVersionString(const std::string& path, const char* languageAndCodePage, const char* name);
