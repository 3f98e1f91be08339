// Run-time binding of the unzip library that lies beside the script, the same
// for the localiser and the medium checker.
#pragma once

#include <windows.h>

#include "unzip_command.h"

constexpr char kUnzipLibraryName[] = "DUNZIP32.DLL";

// Loads the library from the folder and resolves its entry "dunzip"; either may
// come back null. Returns 1 in every case, on purpose: the caller goes by the
// two values, never by the result.
int LoadUnzipLibrary(const char* folder, HMODULE* module, DunzipEntry* entry);

// Frees the module if it was loaded and leaves both values null.
void UnloadUnzipLibrary(HMODULE* module, DunzipEntry* entry);
