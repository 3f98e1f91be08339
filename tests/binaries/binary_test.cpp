// The three shipped DLLs as the installer and Windows see them: their export
// directories, their imports, their version blocks and their DllMain.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "built_files.h"
#include "pe_image.h"

namespace {

struct ShippedDll {
  std::string path;
  const char* moduleName;  // as the export directory names it
  std::vector<ExportedName> exports;
  std::vector<const char*> notExported;
  ExpectedVersion version;
};

const ShippedDll kShippedDlls[] = {
    /* 0 */ {WinePathOf(MERAVINT_DLL),
             "meravint.dll",
             {{"StartLocaliser", 1}},
             {"DllMain", "LoadUnzipLibrary", "InitUnzipCommand", "ExtractSectionFiles"},
             {"MERAVINT", 0x00020000, 0x00000000, "2, 0, 0, 0"}},
    /* 1 */
    {WinePathOf(TOLVANEK_DLL),
     "tolvanek.dll",
     {{"TOLVANEK_CheckIfNetworkPresent", 1}, {"TOLVANEK_LookForNetworkPrinters", 2}},
     {"DllMain", "BrowseCallback", "GetPrinterDriverName"},
     {"TOLVANEK", 0x00010000, 0x00000002, "1, 0, 0, 2"}},
    /* 2 */
    {WinePathOf(DUNZIP32_DLL),
     "DUNZIP32.DLL",
     {{"dunzip", 1}},
     {"DllMain", "dunzip@4", "_dunzip@4"},
     {"DUNZIP32", 0x00010000, 0x00000000, "1, 0, 0, 0"}},
};

DWORD WINAPI ReturnSeven(LPVOID) { return 7; }

}  // namespace

TEST(ShippedDlls, ExportTheirFunctionsAloneUnderTheirModuleNamesAndImportOnlyKnownDlls) {
  for (const ShippedDll& dll : kShippedDlls) {
    SCOPED_TRACE(dll.version.name);
    HMODULE module = LoadLibraryA(dll.path.c_str());
    EXPECT_NE(module, nullptr) << "cannot load " << dll.path;
    if (module == nullptr) continue;
    ExpectExportsAndKnownDllImports(module, dll.moduleName, dll.exports);
    for (const char* internal : dll.notExported) {
      EXPECT_EQ(GetProcAddress(module, internal), nullptr) << internal << " is exported";
    }
    EXPECT_TRUE(FreeLibrary(module));
  }
}

TEST(ShippedDlls, CarryTheirVersionBlocks) {
  for (const ShippedDll& dll : kShippedDlls) {
    SCOPED_TRACE(dll.version.name);
    ExpectVersionResource(dll.path, dll.version);
  }
}

TEST(ShippedDlls, AcceptThreadsStartingAndEndingWhileLoaded) {
  for (const ShippedDll& dll : kShippedDlls) {
    SCOPED_TRACE(dll.version.name);
    HMODULE module = LoadLibraryA(dll.path.c_str());
    EXPECT_NE(module, nullptr) << "cannot load " << dll.path;
    if (module == nullptr) continue;
    HANDLE thread = CreateThread(nullptr, 0, ReturnSeven, nullptr, 0, nullptr);
    EXPECT_NE(thread, nullptr);
    if (thread != nullptr) {
      EXPECT_EQ(WaitForSingleObject(thread, 10000), WAIT_OBJECT_0);
      DWORD exitCode = 0;
      EXPECT_TRUE(GetExitCodeThread(thread, &exitCode));
      EXPECT_EQ(exitCode, 7u);
      CloseHandle(thread);
    }
    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_EQ(GetModuleHandleA(dll.path.c_str()), nullptr) << "left loaded";
  }
}
