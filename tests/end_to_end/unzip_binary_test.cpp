// The shipped DUNZIP32.DLL as the localiser and Windows see it: its one export,
// its imports and its version resource.
#include <gtest/gtest.h>
#include <windows.h>

#include "pe_image.h"
#include "unzip_library.h"

TEST(UnzipBinary, ExportsDunzipAloneUndecoratedAndImportsOnlySystemDlls) {
  HMODULE module = LoadLibraryA(UnzipLibraryPath().c_str());
  ExpectExportsAndSystemImports(module, "DUNZIP32.DLL", {{"dunzip", 1}});
  FreeLibrary(module);
}

TEST(UnzipBinary, CarriesItsVersionResource) {
  ExpectVersionResource(UnzipLibraryPath(), {"DUNZIP32", 0x00010000, 0x00000000, "1, 0, 0, 0"});
}
