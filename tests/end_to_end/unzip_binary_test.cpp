// The shipped DUNZIP32.DLL as the localiser and Windows see it: its one export,
// its imports and its version resource.
#include <gtest/gtest.h>
#include <windows.h>

#include "pe_image.h"
#include "unzip_library.h"

TEST(UnzipBinary, ExportsDunzipAloneUndecoratedAndImportsOnlySystemDlls) {
  HMODULE module = LoadLibraryA(UnzipLibraryPath().c_str());
  ASSERT_NE(module, nullptr);
  const ExportDirectory exports = ReadExportDirectory(module);
  EXPECT_EQ(exports.moduleName, "DUNZIP32.DLL");
  EXPECT_EQ(exports.functionCount, 1u);
  ASSERT_EQ(exports.names.size(), 1u);
  EXPECT_EQ(exports.names[0].name, "dunzip");
  for (const std::string& dll : ImportedDllNames(module)) EXPECT_TRUE(IsSystemDll(dll)) << "imports " << dll;
  FreeLibrary(module);
}

TEST(UnzipBinary, CarriesItsVersionResource) {
  ExpectVersionResource(UnzipLibraryPath(), {"DUNZIP32", 0x00010000, 0x00000000, "1, 0, 0, 0"});
}
