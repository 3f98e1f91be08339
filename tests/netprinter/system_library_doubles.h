// The system libraries TOLVANEK.DLL loads at run time, seen through its imports
// of LoadLibraryExA, GetProcAddress and FreeLibrary: the real libraries are
// loaded, but chosen entries answer with doubles, loads can be refused, and
// every load and free is recorded. One at a time.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "import_patch.h"

struct LibraryLoad {
  std::string name;  // as the DLL gave it
  DWORD flags;
  bool loaded;
};

class SystemLibraryDoubles {
 public:
  explicit SystemLibraryDoubles(HMODULE module);
  ~SystemLibraryDoubles();
  SystemLibraryDoubles(const SystemLibraryDoubles&) = delete;
  SystemLibraryDoubles& operator=(const SystemLibraryDoubles&) = delete;

  // GetProcAddress of function in library ("MPR.DLL", compared by file name
  // without letter case) answers replacement; null: the entry is missing.
  void Replace(const char* library, const char* function, void* replacement);
  // The real entry, for doubles that forward; the library stays loaded while
  // this lives.
  template <typename Function>
  Function Real(const char* library, const char* function) const {
    return reinterpret_cast<Function>(RealEntry(library, function));
  }
  // Every load of library fails with error; 0 lets it load again.
  void Refuse(const char* library, DWORD error);
  // LOAD_LIBRARY_SEARCH_SYSTEM32 is refused as an invalid parameter, as by
  // Windows 7 without its loader update.
  void RefuseSearchFlag(bool refused);

  const std::vector<LibraryLoad>& Loads() const;
  void ClearLoads();
  // Loads not yet matched by a free.
  int Held() const;

 private:
  void* RealEntry(const char* library, const char* function) const;
  std::vector<std::unique_ptr<ImportPatch>> patches_;
};

// What the loader leaves in the thread's last-error code after it succeeded,
// as Windows' loader may: a library that must not show it proves it restores.
constexpr DWORD kLoaderResidue = ERROR_MOD_NOT_FOUND;
