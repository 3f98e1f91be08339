#include "unzip_library_check.h"

#include <windows.h>

#include <algorithm>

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
      wsprintfA(table, "%04X%04X", pairs[i], pairs[i + 1]);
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
  if (size == 0 || !version.info(path.c_str(), 0, size, block.data())) {
    library->notOurs = "it has no version block, which our DUNZIP32.DLL carries";
    return;
  }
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
  if (library->ours) return;
  library->notOurs = "its version block names " +
                     (company.empty() ? std::string() : "the maker \"" + company + "\" and ") + "\"" +
                     (description.empty() ? internalName : description) + "\", not ours";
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
    library->notOurs = "its version block can't be read without the system's VERSION.DLL";
  }
  if (versionLibrary != nullptr) FreeLibrary(versionLibrary);
}

std::string LoadErrorInWords(DWORD error) {
  switch (error) {
    case ERROR_BAD_EXE_FORMAT:
      return "it is no 32-bit Windows DLL, or a damaged one";
    case ERROR_MOD_NOT_FOUND:
      return "a DLL it needs is missing";
    case ERROR_PROC_NOT_FOUND:
      return "a function it needs from another DLL is missing";
    case ERROR_DLL_INIT_FAILED:
      return "its start-up code refused to run";
    default:
      break;
  }
  return "the platform answers error " + std::to_string(error);
}

}  // namespace

UnzipLibraryReport CheckUnzipLibrary(const std::string& scriptFolder, std::vector<Finding>* findings) {
  UnzipLibraryReport library;
  library.path = scriptFolder + (scriptFolder.empty() || scriptFolder.back() != '\\' ? "\\" : "") + kUnzipLibraryName;
  HMODULE module = nullptr;
  DunzipEntry entry = nullptr;
  LoadUnzipLibrary(scriptFolder.c_str(), &module, &entry);
  library.bound = module != nullptr && entry != nullptr;
  const DWORD loadError = GetLastError();
  std::string unbound;
  if (module == nullptr) {
    unbound = FileExists(library.path.c_str()) ? "it cannot be loaded: " + LoadErrorInWords(loadError)
                                               : "it is not in the script folder";
  } else if (entry == nullptr) {
    unbound = "it has no entry \"dunzip\"";
  }
  UnloadUnzipLibrary(&module, &entry);
  if (!library.bound) {
    findings->push_back({Grade::kError, "", "", "",
                         "the unzip library " + library.path + " cannot be bound: " + unbound +
                             "; StartLocaliser answers -1 and nothing of any section is installed"});
    return library;
  }
  ReadVersionBlock(library.path, &library);
  if (!library.ours) {
    findings->push_back({Grade::kWarning, "", "", "",
                         "the unzip library " + library.path + " is not ours: " + library.notOurs +
                             "; the findings foresee our library's answers, which this one may not give"});
  }
  return library;
}
