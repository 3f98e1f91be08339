// The shipped file as the installer and Windows see it: exports, imports, version.
#include <gtest/gtest.h>
#include <windows.h>

#include "pe_image.h"
#include "tolvanek_library.h"

TEST(TolvanekBinary, ExportsTheTwoFunctionsByNameAndOrdinalUnderTheModuleName) {
  HMODULE module = LoadLibraryA(TolvanekDllPath().c_str());
  ExpectExportsAndSystemImports(module, "tolvanek.dll",
                                {{"TOLVANEK_CheckIfNetworkPresent", 1}, {"TOLVANEK_LookForNetworkPrinters", 2}});
  for (const char* internal : {"BrowseCallback", "GetPrinterDriverName", "DllMain"}) {
    EXPECT_EQ(GetProcAddress(module, internal), nullptr) << internal << " is exported";
  }
  EXPECT_TRUE(FreeLibrary(module));
}

namespace {

DWORD WINAPI ReturnSeven(LPVOID) { return 7; }

}  // namespace

TEST(TolvanekBinary, AcceptsThreadsStartingAndEndingWhileLoaded) {
  HMODULE module = LoadLibraryA(TolvanekDllPath().c_str());
  ASSERT_NE(module, nullptr);
  HANDLE thread = CreateThread(nullptr, 0, ReturnSeven, nullptr, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  ASSERT_EQ(WaitForSingleObject(thread, 10000), WAIT_OBJECT_0);
  DWORD exitCode = 0;
  EXPECT_TRUE(GetExitCodeThread(thread, &exitCode));
  EXPECT_EQ(exitCode, 7u);
  CloseHandle(thread);
  EXPECT_TRUE(FreeLibrary(module));
  EXPECT_EQ(GetModuleHandleA("TOLVANEK.DLL"), nullptr) << "left loaded";
}

TEST(TolvanekBinary, CarriesItsVersionResource) {
  ExpectVersionResource(TolvanekDllPath(), {"TOLVANEK", 0x00010000, 0x00000002, "1, 0, 0, 2"});
}
