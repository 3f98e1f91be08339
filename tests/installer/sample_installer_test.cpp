// The release's sample NSIS installer, built by makensis, run silently under
// Wine as an unattended install runs it: the sample's files for the user's
// language land in the folder given with /D=, it exits with 0, and NSIS could
// remove its plug-in folder (the localiser's current directory was left, the
// DLLs unloaded).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "built_files.h"
#include "console_program.h"
#include "files.h"
#include "scoped_language.h"
#include "temp_folder.h"

namespace {

constexpr DWORD kInstallerEnds = 180000;

std::string SampleSource(const std::string& relative) { return WinePathOf(SAMPLE_SOURCE) + "\\files\\" + relative; }

// TMP and TEMP of this process, which the installer inherits, point at folder.
class ScopedTemporaryFolder {
 public:
  explicit ScopedTemporaryFolder(const std::string& folder) {
    for (int i = 0; i < 2; ++i) {
      had_[i] = GetEnvironmentVariableA(kNames[i], saved_[i], MAX_PATH) != 0;
      SetEnvironmentVariableA(kNames[i], folder.c_str());
    }
  }
  ~ScopedTemporaryFolder() {
    for (int i = 0; i < 2; ++i) SetEnvironmentVariableA(kNames[i], had_[i] ? saved_[i] : nullptr);
  }
  ScopedTemporaryFolder(const ScopedTemporaryFolder&) = delete;
  ScopedTemporaryFolder& operator=(const ScopedTemporaryFolder&) = delete;

 private:
  static constexpr const char* kNames[2] = {"TMP", "TEMP"};
  bool had_[2];
  char saved_[2][MAX_PATH];
};

}  // namespace

TEST(SampleInstaller, SilentInstallLandsTheLanguagesFilesAndLeavesNoPluginFolder) {
  const struct {
    const char* language;
    // Where each of COLOURS.ICM, HELP.TXT, PRINTER.INF and README.TXT comes from.
    std::vector<std::string> sources;
  } cases[] = {
      /* 0 */ {"ENU",
               {"extras\\ENU\\COLOURS.ICM", "driver\\ENG\\drv\\HELP.TXT", "driver\\ENU\\drv\\PRINTER.INF",
                "driver\\ENU\\README.TXT"}},
      /* 1 */
      {"DEU",
       {"extras\\ENG\\COLOURS.ICM", "driver\\ENG\\drv\\HELP.TXT", "driver\\DEU\\drv\\PRINTER.INF",
        "driver\\DEU\\README.TXT"}},
  };
  const std::vector<std::string> installedNames = {"COLOURS.ICM", "HELP.TXT", "PRINTER.INF", "README.TXT"};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.language);
    const ScopedLanguage language(row.language);
    TempFolder temporary;
    TempFolder root;
    // A space in the folder, as in "Program Files": /D= takes it unquoted.
    const std::string target = root.Join("Sample Driver");
    ProgramRun run;
    {
      const ScopedTemporaryFolder temporaryFolder(temporary.path());
      ConsoleProgram setup(WinePathOf(SETUP_EXE), "/S /D=" + target);
      ASSERT_TRUE(setup.started());
      run = setup.Finish(kInstallerEnds);
    }

    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.exitStatus, 0u);
    EXPECT_EQ(NamesIn(target), installedNames);
    for (std::size_t i = 0; i < installedNames.size(); ++i) {
      const std::string path = target + "\\" + installedNames[i];
      EXPECT_TRUE(FileExists(path) && ReadTextFile(path) == ReadTextFile(SampleSource(row.sources[i])))
          << installedNames[i] << " is not " << row.sources[i];
    }
    EXPECT_EQ(NamesIn(temporary.path()), std::vector<std::string>{}) << "NSIS left its plug-in folder behind";
  }
}
