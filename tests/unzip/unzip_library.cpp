#include "unzip_library.h"

#include <gtest/gtest.h>

#include <cstring>

#include "built_files.h"
#include "proc_address.h"

std::string UnzipLibraryPath() { return WinePathOf(DUNZIP32_DLL); }

UnzipLibrary::UnzipLibrary()
    : module_(LoadLibraryA(UnzipLibraryPath().c_str())), dunzip_(ProcAddress<DunzipEntry>(module_, "dunzip")) {
  EXPECT_NE(module_, nullptr) << "cannot load " << UnzipLibraryPath();
  EXPECT_NE(dunzip_, nullptr) << "no entry dunzip";
}

UnzipLibrary::~UnzipLibrary() {
  if (module_ != nullptr) FreeLibrary(module_);
}

int UnzipLibrary::Extract(const char* archivePath, const char* memberPath, const char* destinationFolder) {
  UnzipCommand command;
  std::memset(&command, 0xA5, sizeof command);
  command.recordLength = sizeof command;
  command.archivePath = archivePath;
  command.memberPath = memberPath;
  command.destinationFolder = destinationFolder;
  UnzipCommand before;
  std::memcpy(&before, &command, sizeof command);
  const int result = dunzip_(&command);
  EXPECT_EQ(std::memcmp(&before, &command, sizeof command), 0) << "dunzip wrote into the record";
  return result;
}
