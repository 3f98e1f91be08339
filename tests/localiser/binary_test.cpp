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
  const std::string path = MeravintDllPath();
  const VersionResource version = ReadVersionResource(path);
  ASSERT_TRUE(version.found);
  EXPECT_EQ(version.fixed.dwFileVersionMS, 0x00020000u);
  EXPECT_EQ(version.fixed.dwFileVersionLS, 0u);
  EXPECT_EQ(version.fixed.dwProductVersionMS, 0x00020000u);
  EXPECT_EQ(version.fixed.dwProductVersionLS, 0u);
  EXPECT_EQ(version.fixed.dwFileType, static_cast<DWORD>(VFT_DLL));
  ASSERT_EQ(version.translations.size(), 1u);
  EXPECT_EQ(version.translations[0], MAKELONG(0x0809, 1200));

  const struct {
    const char* name;
    const char* expected;
  } strings[] = {
      /* 0 */ {"FileDescription", "MERAVINT"},
      /* 1 */ {"InternalName", "MERAVINT"},
      /* 2 */ {"OriginalFilename", "MERAVINT.DLL"},
      /* 3 */ {"FileVersion", "2, 0, 0, 0"},
      /* 4 */ {"ProductVersion", "2, 0, 0, 0"},
  };
  for (const auto& row : strings) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ReadVersionString(path, "080904B0", row.name), row.expected);
  }
}
