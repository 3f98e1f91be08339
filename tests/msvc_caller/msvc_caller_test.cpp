// The caller built as Visual C++ builds an x86 installer (clang-cl, lld-link
// /safeseh, the release's headers and import libraries) runs under Wine beside
// the shipped DLLs and gets the answers of both libraries' exports.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "built_files.h"
#include "console_program.h"
#include "files.h"
#include "sample_medium_layout.h"
#include "temp_folder.h"
#include "tolvanek_library.h"

namespace {

constexpr DWORD kProgramEnds = 120000;

}  // namespace

TEST_F(TolvanekTest, MsvcStyleCallerGetsTheAnswersOfBothLibraries) {
  const std::string presence = "TOLVANEK_CheckIfNetworkPresent " + std::to_string(checkIfNetworkPresent_()) + "\n";
  const struct {
    const char* name;
    bool unzipLibrary;        // DUNZIP32.DLL beside the script
    bool installationFolder;  // it exists before the call
    const char* localiserLine;
    std::vector<std::string> installed;
  } cases[] = {
      /* 0 */ {"the sample medium",
               true,
               true,
               "StartLocaliser 0\n",
               {"COLOURS.ICM", "HELP.TXT", "PRINTER.INF", "README.TXT"}},
      /* 1 */ {"no unzip library beside the script", false, true, "StartLocaliser -1\n", {}},
      /* 2 */ {"no installation folder: 0, and nothing installed", true, false, "StartLocaliser 0\n", {}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    TempFolder root;
    const std::string medium = root.Join("MEDIUM");
    const std::string installed = root.Join("INSTALLED");
    if (row.installationFolder) CreateFolders(installed);
    ASSERT_TRUE(
        LayOutSampleMedium(WinePathOf(SAMPLE_FOLDER), row.unzipLibrary ? WinePathOf(DUNZIP32_DLL) : "", medium));

    ConsoleProgram caller(WinePathOf(CALLER_EXE), "Printer," + medium + "," + medium + "," + installed);
    ASSERT_TRUE(caller.started());
    const ProgramRun run = caller.Finish(kProgramEnds);
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.exitStatus, 0u);
    EXPECT_EQ(run.output, row.localiserLine + presence);
    EXPECT_EQ(NamesIn(installed), row.installed);
    EXPECT_EQ(FileExists(installed), row.installationFolder) << "the installation folder was created";
  }
}
