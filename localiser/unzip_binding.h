// Run-time binding of the unzip library that lies beside the script.
#pragma once

#include <windows.h>

#include "unzip_command.h"

struct UnzipBinding {
  HMODULE module;
  DunzipEntry dunzip;
};

// Valid from LoadUnzipLibrary until UnloadUnzipLibrary in the same call.
extern UnzipBinding g_unzipBinding;

// Loads DUNZIP32.DLL from the folder and resolves its entry "dunzip"; either may
// come back null. Returns 1 in every case, on purpose: the caller goes by the
// two values, never by the result.
int LoadUnzipLibrary(const char* folder, HMODULE* module, DunzipEntry* entry);

// Frees the module if it was loaded and leaves both values null.
void UnloadUnzipLibrary(HMODULE* module, DunzipEntry* entry);
