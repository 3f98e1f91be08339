// The localiser's binding of the unzip library for the length of one call.
#pragma once

#include "unzip_library.h"

struct UnzipBinding {
  HMODULE module;
  DunzipEntry dunzip;
};

// Valid from LoadUnzipLibrary until UnloadUnzipLibrary in the same call.
extern UnzipBinding g_unzipBinding;
