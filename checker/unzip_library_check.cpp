#include "unzip_library_check.h"

#include <windows.h>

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

// One value of the version block's string table, in the language and code page
// our version blocks are written in; empty when there is none.
std::string VersionString(const VersionFunctions& version, const std::vector<char>& block, const char* name) {
  char path[64] = "\\StringFileInfo\\080904B0\\";
  lstrcatA(path, name);
  void* value = nullptr;
  UINT length = 0;
  if (!version.query(block.data(), path, &value, &length) || value == nullptr || length == 0) return "";
  return static_cast<const char*>(value);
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
  const std::string description = VersionString(version, block, "FileDescription");
  const std::string internalName = VersionString(version, block, "InternalName");
  const std::string company = VersionString(version, block, "CompanyName");
  library->ours = description == name && internalName == name &&
                  VersionString(version, block, "OriginalFilename") == kUnzipLibraryName && company.empty();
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
