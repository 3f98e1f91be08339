// The shipped file as the installer and Windows see it: exports, imports, version.
#include <gtest/gtest.h>
#include <windows.h>

#include "localiser_fixture.h"
#include "pe_image.h"

TEST(MeravintBinary, ExportsStartLocaliserAloneUnderTheModuleName) {
  HMODULE module = LoadLibraryA(MeravintDllPath().c_str());
  ASSERT_NE(module, nullptr);
  const ExportDirectory exports = ReadExportDirectory(module);
  EXPECT_EQ(exports.moduleName, "meravint.dll");
  EXPECT_EQ(exports.functionCount, 1u);
  ASSERT_EQ(exports.names.size(), 1u);
  EXPECT_EQ(exports.names[0].name, "StartLocaliser");
  for (const std::string& dll : ImportedDllNames(module)) EXPECT_TRUE(IsSystemDll(dll)) << "imports " << dll;
  FreeLibrary(module);
}

TEST(MeravintBinary, CarriesItsVersionResource) {
  ExpectVersionResource(MeravintDllPath(), {"MERAVINT", 0x00020000, 0x00000000, "2, 0, 0, 0"});
}
