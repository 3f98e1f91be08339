// The three shipped DLLs as the installer and Windows see them: their export
// directories, their imports, their version blocks and their DllMain; and the
// version blocks of the shipped programs.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "built_files.h"
#include "files.h"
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

// The programs of the release carry its version, in the same numbers as the
// version block of a DLL.
const ExpectedVersion kReleaseVersion = {nullptr, MAKELONG(RELEASE_VERSION_MINOR, RELEASE_VERSION_MAJOR),
                                         MAKELONG(0, RELEASE_VERSION_PATCH), RELEASE_VERSION_TEXT};

struct ShippedProgram {
  std::string path;
  const char* name;
  const char* description;
};

const ShippedProgram kShippedPrograms[] = {
    /* 0 */ {WinePathOf(MERAVINT_CHECK_EXE), "meravint-check", "Checker for installation media"},
    /* 1 */ {WinePathOf(NETPRINTER_EXE), "netprinter", "Tries the network printer library"},
};

// The first line of LICENSE, the copyright the programs name.
std::string Copyright() {
  const std::string license = ReadTextFile(WinePathOf(LICENSE_FILE));
  return license.substr(0, license.find('\n'));
}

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
    // Nothing beyond the block they have always had; the checker knows our
    // DUNZIP32.DLL by the absence of a maker.
    for (const char* absent : {"CompanyName", "ProductName", "LegalCopyright"}) {
      EXPECT_EQ(ReadVersionString(dll.path, "080904B0", absent), "<missing>") << absent;
    }
  }
}

TEST(ShippedPrograms, CarryTheReleasesVersionAndCopyright) {
  for (const ShippedProgram& program : kShippedPrograms) {
    SCOPED_TRACE(program.name);
    ExpectedVersion expected = kReleaseVersion;
    expected.name = program.name;
    expected.fileType = VFT_APP;
    expected.description = program.description;
    const std::string fileName = std::string(program.name) + ".exe";
    expected.fileName = fileName.c_str();
    ExpectVersionResource(program.path, expected);
    EXPECT_EQ(ReadVersionString(program.path, "080904B0", "ProductName"), RELEASE_NAME);
    EXPECT_EQ(ReadVersionString(program.path, "080904B0", "LegalCopyright"), Copyright());
    EXPECT_EQ(ReadVersionString(program.path, "080904B0", "CompanyName"), "<missing>");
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
