// The three shipped DLLs as the installer and Windows see them: their export
// directories, their imports, their version blocks, their DllMain, what their
// load brings along and their stack guard; and the version blocks of the
// shipped programs.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "built_files.h"
#include "console_program.h"
#include "files.h"
#include "host_command.h"
#include "load_probe.h"
#include "pe_image.h"

namespace {

struct ShippedDll {
  std::string path;
  const char* linkMap;     // the linker's map of the DLL (a Unix path)
  const char* moduleName;  // as the export directory names it
  std::vector<ExportedName> exports;
  std::vector<const char*> notExported;
  ExpectedVersion version;
};

const ShippedDll kShippedDlls[] = {
    /* 0 */ {WinePathOf(MERAVINT_DLL),
             MERAVINT_MAP,
             "meravint.dll",
             {{"StartLocaliser", 1}},
             {"DllMain", "LoadUnzipLibrary", "InitUnzipCommand", "ExtractSectionFiles"},
             {"MERAVINT", 0x00020000, 0x00000000, "2, 0, 0, 0"}},
    /* 1 */
    {WinePathOf(TOLVANEK_DLL),
     TOLVANEK_MAP,
     "tolvanek.dll",
     {{"TOLVANEK_CheckIfNetworkPresent", 1}, {"TOLVANEK_LookForNetworkPrinters", 2}},
     {"DllMain", "BrowseCallback", "GetPrinterDriverName"},
     {"TOLVANEK", 0x00010000, 0x00000002, "1, 0, 0, 2"}},
    /* 2 */
    {WinePathOf(DUNZIP32_DLL),
     DUNZIP32_MAP,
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

// A program's imports are resolved by the search order too, whose first place
// is the program's own folder: a download or medium folder for the checker.
TEST(ShippedPrograms, ImportOnlyKnownDlls) {
  for (const ShippedProgram& program : kShippedPrograms) {
    SCOPED_TRACE(program.name);
    // Mapped as an image, its sections where they run, and nothing run.
    HMODULE mapped = LoadLibraryExA(program.path.c_str(), nullptr, LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(mapped, nullptr) << "cannot map " << program.path << ": error " << GetLastError();
    const auto image = reinterpret_cast<HMODULE>(reinterpret_cast<UINT_PTR>(mapped) & ~static_cast<UINT_PTR>(3));
    const std::vector<std::string> imports = ImportedDllNames(image);
    EXPECT_FALSE(imports.empty()) << "no import table read";
    for (const std::string& dll : imports)
      EXPECT_TRUE(IsKnownDll(dll)) << "imports " << dll << ", which is no KnownDLL";
    EXPECT_TRUE(FreeLibrary(mapped));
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

namespace {

// The DLL's file mapped as an image with none of its code run: its headers,
// imports and data as the file holds them.
class MappedImage {
 public:
  explicit MappedImage(const std::string& path)
      : handle_(LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
  ~MappedImage() {
    if (handle_ != nullptr) FreeLibrary(handle_);
  }
  MappedImage(const MappedImage&) = delete;
  MappedImage& operator=(const MappedImage&) = delete;

  // The handle of a resource mapping carries flags in its low bits.
  HMODULE module() const {
    return reinterpret_cast<HMODULE>(reinterpret_cast<ULONG_PTR>(handle_) & ~static_cast<ULONG_PTR>(3));
  }
  DWORD DwordAt(DWORD rva) const {
    return *reinterpret_cast<const DWORD*>(reinterpret_cast<const BYTE*>(module()) + rva);
  }

 private:
  HMODULE handle_;
};

// Where the linker placed the symbol, from its map (the symbol's address less
// the image base, both as the map states them); 0 when the map lacks either.
DWORD SymbolRva(const char* linkMap, const std::string& symbol) {
  std::ifstream map(WinePathOf(linkMap));
  unsigned long long base = 0;
  unsigned long long address = 0;
  std::string line;
  while (std::getline(map, line)) {
    std::istringstream words(line);
    std::string value;
    std::string name;
    if (!(words >> value >> name) || value.rfind("0x", 0) != 0) continue;
    if (name == "__image_base__") base = std::strtoull(value.c_str(), nullptr, 16);
    if (name == symbol) address = std::strtoull(value.c_str(), nullptr, 16);
  }
  return base != 0 && address > base ? static_cast<DWORD>(address - base) : 0;
}

std::string Hex(DWORD value) {
  char text[9];
  wsprintfA(text, "%08lx", value);
  return text;
}

ProgramRun RunProbe(const std::string& arguments) {
  ConsoleProgram probe(WinePathOf(LOAD_PROBE), arguments);
  EXPECT_TRUE(probe.started()) << "cannot start " << LOAD_PROBE;
  ProgramRun run = probe.Finish(60000);
  EXPECT_TRUE(run.ended) << "load_probe " << arguments << " did not end";
  return run;
}

// The probe run by Wine itself under its trace of every module loaded and
// unloaded: Wine writes the trace to its own standard error, which reaches no
// handle of a Windows parent.
HostCommandResult RunProbeTracingLoads(const std::vector<std::string>& arguments) {
  std::vector<std::string> command = {"/usr/bin/env", "WINEDEBUG=+loaddll", "WINEDLLOVERRIDES=mscoree,mshtml=", "wine",
                                      LOAD_PROBE};
  command.insert(command.end(), arguments.begin(), arguments.end());
  const HostCommandResult run = RunHostCommand(command, 120);
  EXPECT_TRUE(run.finished) << run.output;
  return run;
}

// Wine's +loaddll lines between the probe's two marks, each from its
// "Loaded" or "Unloaded" on, with its path's backslashes unescaped.
std::vector<std::string> TracedDuringLoad(const std::string& output, bool& marksSeen) {
  std::vector<std::string> traced;
  const std::size_t start = output.find(kLoadStartMark);
  const std::size_t end = output.find(kLoadEndMark);
  marksSeen = start != std::string::npos && end != std::string::npos && start < end;
  if (!marksSeen) return traced;
  std::istringstream lines(output.substr(start, end - start));
  std::string line;
  while (std::getline(lines, line)) {
    const std::size_t channel = line.find("trace:loaddll:");
    if (channel == std::string::npos) continue;
    std::string entry = line.substr(line.find(' ', channel) + 1);
    for (std::size_t at = entry.find("\\\\"); at != std::string::npos; at = entry.find("\\\\", at + 1)) {
      entry.erase(at, 1);
    }
    traced.push_back(entry);
  }
  return traced;
}

}  // namespace

// The loader lock is held while a DLL loads: no library may be loaded inside it
// (Microsoft's DLL best practices). In a process of its own that has loaded the
// DLL's imports first, the load of the DLL under Wine's +loaddll trace must load
// the DLL and nothing else.
TEST(ShippedDlls, LoadNoModuleBeyondTheirImports) {
  for (const ShippedDll& dll : kShippedDlls) {
    SCOPED_TRACE(dll.version.name);
    std::vector<std::string> arguments = {"load", dll.path};
    {
      const MappedImage image(dll.path);
      ASSERT_NE(image.module(), nullptr) << "cannot map " << dll.path;
      for (const std::string& import : ImportedDllNames(image.module())) arguments.push_back(import);
    }
    const HostCommandResult run = RunProbeTracingLoads(arguments);
    EXPECT_EQ(run.status, 0) << run.output;
    bool marksSeen = false;
    const std::vector<std::string> traced = TracedDuringLoad(run.output, marksSeen);
    ASSERT_TRUE(marksSeen) << run.output;
    const std::string ownLoad = "Loaded L\"" + dll.path + "\"";
    ASSERT_FALSE(traced.empty()) << "no +loaddll trace of the load: " << run.output;
    EXPECT_EQ(traced[0].compare(0, ownLoad.size(), ownLoad), 0) << traced[0];
    for (std::size_t i = 1; i < traced.size(); ++i) ADD_FAILURE() << "inside the load: " << traced[i];
  }
}

// Each process seeds each DLL's guard anew as the DLL loads: two processes hold
// different guards, and neither holds the value the file was built with.
TEST(ShippedDlls, SeedTheirStackGuardAnewInEachProcess) {
  for (const ShippedDll& dll : kShippedDlls) {
    SCOPED_TRACE(dll.version.name);
    const DWORD rva = SymbolRva(dll.linkMap, "__stack_chk_guard");
    ASSERT_NE(rva, 0u) << "no __stack_chk_guard in " << dll.linkMap;
    const std::string unseeded = Hex(MappedImage(dll.path).DwordAt(rva));
    const std::string arguments = "guard \"" + dll.path + "\" " + Hex(rva);
    const ProgramRun first = RunProbe(arguments);
    const ProgramRun second = RunProbe(arguments);
    for (const ProgramRun* run : {&first, &second}) {
      EXPECT_EQ(run->exitStatus, 0u) << run->errors;
      EXPECT_EQ(run->output.find_first_not_of("0123456789abcdef"), 8u) << run->output;
      EXPECT_NE(run->output.substr(0, 8), unseeded);
    }
    EXPECT_NE(first.output.substr(0, 8), second.output.substr(0, 8));
  }
}

// A guarded frame of a DLL found overwritten when its function returns ends the
// process at once, with Visual C++'s status for it. A double of an import the
// export calls on its way overwrites the canaries of the frames that called it.
TEST(ShippedDlls, EndTheProcessWhenAGuardedFrameIsOverwritten) {
  for (const ShippedDll& dll : kShippedDlls) {
    SCOPED_TRACE(dll.version.name);
    const DWORD rva = SymbolRva(dll.linkMap, "__stack_chk_guard");
    ASSERT_NE(rva, 0u) << "no __stack_chk_guard in " << dll.linkMap;
    const ProgramRun run = RunProbe("smash \"" + dll.path + "\" " + Hex(rva));
    EXPECT_NE(run.errors.find(kCanaryOverwrittenMark), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find(kExportReturnedMark), std::string::npos) << run.errors;
    EXPECT_EQ(run.exitStatus, static_cast<DWORD>(STATUS_STACK_BUFFER_OVERRUN)) << run.errors;
  }
}
