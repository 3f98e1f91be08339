// The shipped file as the installer and Windows see it: exports, imports, version.
#include <gtest/gtest.h>
#include <windows.h>

#include "localiser_fixture.h"
#include "pe_image.h"

TEST(MeravintBinary, ExportsStartLocaliserAloneUnderTheModuleName) {
  HMODULE module = LoadLibraryA(MeravintDllPath().c_str());
  ExpectExportsAndSystemImports(module, "meravint.dll", {{"StartLocaliser", 1}});
  FreeLibrary(module);
}

TEST(MeravintBinary, CarriesItsVersionResource) {
  ExpectVersionResource(MeravintDllPath(), {"MERAVINT", 0x00020000, 0x00000000, "2, 0, 0, 0"});
}
