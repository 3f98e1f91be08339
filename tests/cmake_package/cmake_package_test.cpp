// A program built from the release's CMake package (find_package(DriverSupport
// CONFIG), its imported targets) by MinGW and by clang-cl with lld-link runs
// under Wine beside the DLLs its build copied from the targets' locations: the
// shipped ones. StartLocaliser installs the release's sample medium, with the
// DUNZIP32.DLL the package names, and TOLVANEK_CheckIfNetworkPresent answers.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "built_files.h"
#include "console_program.h"
#include "files.h"
#include "sample_medium_layout.h"
#include "scoped_language.h"
#include "temp_folder.h"
#include "tolvanek_library.h"

namespace {

constexpr DWORD kProgramEnds = 120000;

std::string Consumer(const char* toolchain, const std::string& name) {
  return WinePathOf(CONSUMERS) + "\\" + toolchain + "\\" + name;
}

std::string SampleSource(const std::string& relative) { return WinePathOf(SAMPLE_SOURCE) + "\\files\\" + relative; }

bool SameBytes(const std::string& path, const std::string& original) {
  return FileExists(path) && ReadTextFile(path) == ReadTextFile(original);
}

}  // namespace

TEST_F(TolvanekTest, ProgramsBuiltFromThePackageRunWithTheShippedLibraries) {
  const std::string presence = "TOLVANEK_CheckIfNetworkPresent " + std::to_string(checkIfNetworkPresent_()) + "\n";
  const ScopedLanguage language("ENU");
  const struct {
    const char* name;
    const char* sourcePath;  // in release/sample-medium/files
  } installedFiles[] = {
      {"COLOURS.ICM", "extras\\ENU\\COLOURS.ICM"},
      {"HELP.TXT", "driver\\ENG\\drv\\HELP.TXT"},
      {"PRINTER.INF", "driver\\ENU\\drv\\PRINTER.INF"},
      {"README.TXT", "driver\\ENU\\README.TXT"},
  };
  const char* toolchains[] = {"mingw", "clang_cl"};
  for (const char* toolchain : toolchains) {
    SCOPED_TRACE(toolchain);
    // Where the imported targets pointed the build.
    EXPECT_TRUE(SameBytes(Consumer(toolchain, "MERAVINT.DLL"), WinePathOf(MERAVINT_DLL)));
    EXPECT_TRUE(SameBytes(Consumer(toolchain, "TOLVANEK.DLL"), WinePathOf(TOLVANEK_DLL)));
    EXPECT_TRUE(SameBytes(Consumer(toolchain, "medium\\DUNZIP32.DLL"), WinePathOf(DUNZIP32_DLL)));

    TempFolder root;
    const std::string medium = root.Join("MEDIUM");
    const std::string installed = root.Join("INSTALLED");
    CreateFolders(installed);
    ASSERT_TRUE(LayOutSampleMedium(WinePathOf(RELEASE_PREFIX) + "\\sample", Consumer(toolchain, "medium\\DUNZIP32.DLL"),
                                   medium));

    ConsoleProgram consumer(Consumer(toolchain, "consumer.exe"), "Printer," + medium + "," + medium + "," + installed);
    ASSERT_TRUE(consumer.started());
    const ProgramRun run = consumer.Finish(kProgramEnds);
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.exitStatus, 0u);
    EXPECT_EQ(run.output, "StartLocaliser 0\n" + presence);
    std::vector<std::string> names;
    for (const auto& file : installedFiles) {
      names.push_back(file.name);
      EXPECT_TRUE(SameBytes(installed + "\\" + file.name, SampleSource(file.sourcePath))) << file.name;
    }
    EXPECT_EQ(NamesIn(installed), names);
  }
}
