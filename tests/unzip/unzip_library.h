// Our DUNZIP32.DLL loaded from the build, called through its export as the
// localiser calls it.
#pragma once

#include <windows.h>

#include <string>

#include "unzip_command.h"

std::string UnzipLibraryPath();

class UnzipLibrary {
 public:
  UnzipLibrary();
  ~UnzipLibrary();
  UnzipLibrary(const UnzipLibrary&) = delete;
  UnzipLibrary& operator=(const UnzipLibrary&) = delete;

  HMODULE module() const { return module_; }
  DunzipEntry dunzip() const { return dunzip_; }

  // Calls dunzip with a full record whose other fields hold filler, and fails
  // the test if the call changed any byte of the record.
  int Extract(const char* archivePath, const char* memberPath, const char* destinationFolder);

 private:
  HMODULE module_;
  DunzipEntry dunzip_;
};
