#include "unzip_library_check.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "checker_paths.h"
#include "file_presence.h"
#include "system_library.h"
#include "unzip_library.h"

namespace {

// The version functions of the system's VERSION.DLL. It is no KnownDLL: an
// import by name would take a copy planted beside the checker, in the download
// or medium folder it is so often run from.
struct VersionFunctions {
  decltype(&GetFileVersionInfoSizeA) infoSize;
  decltype(&GetFileVersionInfoA) info;
  decltype(&VerQueryValueA) query;
};

// The string tables of the version block, each named by its language and
// code page ("080904B0"): those its translation table names, then the ones
// version blocks commonly carry, ours first.
std::vector<std::string> StringTables(const VersionFunctions& version, const std::vector<char>& block) {
  std::vector<std::string> tables;
  void* value = nullptr;
  UINT length = 0;
  if (version.query(block.data(), "\\VarFileInfo\\Translation", &value, &length) && value != nullptr) {
    const auto* pairs = static_cast<const WORD*>(value);
    for (UINT i = 0; i + 1 < length / sizeof(WORD); i += 2) {
      char table[9];
      std::snprintf(table, sizeof table, "%04X%04X", static_cast<unsigned>(pairs[i]),
                    static_cast<unsigned>(pairs[i + 1]));
      tables.push_back(table);
    }
  }
  for (const char* common : {"080904B0", "040904B0", "040904E4", "000004B0", "000004E4"}) {
    if (std::find(tables.begin(), tables.end(), common) == tables.end()) tables.push_back(common);
  }
  return tables;
}

// One value of the version block's string tables, from the first table that
// has it; empty when none has.
std::string VersionString(const VersionFunctions& version, const std::vector<char>& block,
                          const std::vector<std::string>& tables, const char* name) {
  for (const std::string& table : tables) {
    const std::string path = "\\StringFileInfo\\" + table + "\\" + name;
    void* value = nullptr;
    UINT length = 0;
    if (version.query(block.data(), path.c_str(), &value, &length) && value != nullptr && length != 0 &&
        *static_cast<const char*>(value) != '\0')
      return static_cast<const char*>(value);
  }
  return "";
}

// The file version, and whether the names are the ones our version block
// carries: the library's own name as description and internal name, the DLL's
// file name as original name, and no maker. A library from elsewhere names its
// maker or itself otherwise.
void ReadVersionBlockWith(const VersionFunctions& version, const std::string& path, UnzipLibraryReport* library) {
  DWORD handle = 0;
  const DWORD size = version.infoSize(path.c_str(), &handle);
  std::vector<char> block(size);
  const bool read = size != 0 && version.info(path.c_str(), 0, size, block.data());
  library->versionBlock = read ? VersionBlock::kRead : VersionBlock::kNone;
  if (!read) return;
  void* fixed = nullptr;
  UINT fixedLength = 0;
  if (version.query(block.data(), "\\", &fixed, &fixedLength) && fixedLength >= sizeof(VS_FIXEDFILEINFO)) {
    const auto* info = static_cast<const VS_FIXEDFILEINFO*>(fixed);
    library->version =
        std::to_string(HIWORD(info->dwFileVersionMS)) + "." + std::to_string(LOWORD(info->dwFileVersionMS)) + "." +
        std::to_string(HIWORD(info->dwFileVersionLS)) + "." + std::to_string(LOWORD(info->dwFileVersionLS));
  }
  const std::string name(kUnzipLibraryName, sizeof kUnzipLibraryName - sizeof ".DLL");
  const std::vector<std::string> tables = StringTables(version, block);
  const std::string description = VersionString(version, block, tables, "FileDescription");
  const std::string internalName = VersionString(version, block, tables, "InternalName");
  const std::string company = VersionString(version, block, tables, "CompanyName");
  library->ours = description == name && internalName == name &&
                  VersionString(version, block, tables, "OriginalFilename") == kUnzipLibraryName && company.empty();
  library->maker = company;
  library->name = description.empty() ? internalName : description;
}

void ReadVersionBlock(const std::string& path, UnzipLibraryReport* library) {
  HMODULE versionLibrary = LoadSystemLibrary("VERSION.DLL");
  const VersionFunctions version{
      SystemEntry<decltype(&GetFileVersionInfoSizeA)>(versionLibrary, "GetFileVersionInfoSizeA"),
      SystemEntry<decltype(&GetFileVersionInfoA)>(versionLibrary, "GetFileVersionInfoA"),
      SystemEntry<decltype(&VerQueryValueA)>(versionLibrary, "VerQueryValueA")};
  if (version.infoSize != nullptr && version.info != nullptr && version.query != nullptr) {
    ReadVersionBlockWith(version, path, library);
  } else {
    library->versionBlock = VersionBlock::kUnreadable;
  }
  if (versionLibrary != nullptr) FreeLibrary(versionLibrary);
}

}  // namespace

UnzipLibraryReport CheckUnzipLibrary(const std::string& scriptFolder) {
  UnzipLibraryReport library;
  library.path = JoinedPath(scriptFolder, kUnzipLibraryName);
  HMODULE module = nullptr;
  DunzipEntry entry = nullptr;
  LoadUnzipLibrary(scriptFolder.c_str(), &module, &entry);
  const DWORD loadError = GetLastError();
  if (module == nullptr) {
    library.binding = FileExists(library.path.c_str()) ? LibraryBinding::kNotLoaded : LibraryBinding::kMissing;
    library.loadError = loadError;
  } else {
    library.binding = entry == nullptr ? LibraryBinding::kWithoutEntry : LibraryBinding::kBound;
  }
  UnloadUnzipLibrary(&module, &entry);
  if (IsBound(library)) ReadVersionBlock(library.path, &library);
  return library;
}
