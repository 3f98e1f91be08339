// System DLLs that are no KnownDLLs, taken from the system folder alone: the
// calling program's own folder and its current directory, the first places of
// the standard search, may hold a planted copy.
#pragma once

#include <windows.h>

// fileName ("MPR.DLL") loaded from the system folder, or null when it can't be
// had there. The caller frees it before its call returns.
HMODULE LoadSystemLibrary(const char* fileName);

// An entry of a loaded system library as its own function type; null when the
// library or the entry is missing.
template <typename Function>
Function SystemEntry(HMODULE library, const char* name) {
  if (library == nullptr) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}
