// Run-time binding of the unzip library that lies beside the script.
#pragma once

#include <windows.h>

#include "unzip_command.h"

using DunzipEntry = int(WINAPI*)(UnzipCommand* command);

struct UnzipBinding {
  HMODULE module;
  DunzipEntry dunzip;
};

// Valid from LoadUnzipLibrary until the library is freed in the same call.
extern UnzipBinding g_unzipBinding;

// Loads DUNZIP32.DLL from the folder and resolves its entry "dunzip"; either may
// come back null. Returns 1 in every case.
int LoadUnzipLibrary(const char* folder, HMODULE* module, DunzipEntry* entry);
