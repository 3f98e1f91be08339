#include "unzip_library.h"

#include "text.h"
#include "working_values.h"

int LoadUnzipLibrary(const char* folder, HMODULE* module, DunzipEntry* entry) {
  char libraryPath[kFieldCapacity];
  // A folder too long for the whole path is never loaded under a cut path.
  *module = JoinPath(libraryPath, folder, kUnzipLibraryName) ? LoadLibraryA(libraryPath) : nullptr;
  *entry = *module != nullptr
               ? reinterpret_cast<DunzipEntry>(reinterpret_cast<void*>(GetProcAddress(*module, "dunzip")))
               : nullptr;
  return 1;
}

void UnloadUnzipLibrary(HMODULE* module, DunzipEntry* entry) {
  if (*module != nullptr) FreeLibrary(*module);
  *module = nullptr;
  *entry = nullptr;
}
