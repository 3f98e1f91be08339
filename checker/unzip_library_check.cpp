#include "unzip_library_check.h"

#include <windows.h>

#include <vector>

#include "checker_paths.h"
#include "file_presence.h"
#include "unzip_library.h"

namespace {

// One value of the version block's string table, in the language and code page
// our version blocks are written in; empty when there is none.
std::string VersionString(const std::vector<char>& block, const char* name) {
  char path[64] = "\\StringFileInfo\\080904B0\\";
  lstrcatA(path, name);
  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(block.data(), path, &value, &length) || value == nullptr || length == 0) return "";
  return static_cast<const char*>(value);
}

// The file version, and whether the names are the ones our version block
// carries: the library's own name as description and internal name, the DLL's
// file name as original name, and no maker. A library from elsewhere names its
// maker or itself otherwise.
void ReadVersionBlock(const std::string& path, UnzipLibraryReport* library) {
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
  std::vector<char> block(size);
  library->versionBlock = size != 0 && GetFileVersionInfoA(path.c_str(), 0, size, block.data());
  if (!library->versionBlock) return;
  void* fixed = nullptr;
  UINT fixedLength = 0;
  if (VerQueryValueA(block.data(), "\\", &fixed, &fixedLength) && fixedLength >= sizeof(VS_FIXEDFILEINFO)) {
    const auto* info = static_cast<const VS_FIXEDFILEINFO*>(fixed);
    library->version =
        std::to_string(HIWORD(info->dwFileVersionMS)) + "." + std::to_string(LOWORD(info->dwFileVersionMS)) + "." +
        std::to_string(HIWORD(info->dwFileVersionLS)) + "." + std::to_string(LOWORD(info->dwFileVersionLS));
  }
  const std::string name(kUnzipLibraryName, sizeof kUnzipLibraryName - sizeof ".DLL");
  const std::string description = VersionString(block, "FileDescription");
  const std::string internalName = VersionString(block, "InternalName");
  const std::string company = VersionString(block, "CompanyName");
  library->ours = description == name && internalName == name &&
                  VersionString(block, "OriginalFilename") == kUnzipLibraryName && company.empty();
  library->maker = company;
  library->name = description.empty() ? internalName : description;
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
