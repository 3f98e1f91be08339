// The release's sample medium through MERAVINT.DLL and our DUNZIP32.DLL: a user
// of each language gets the files the integration guide promises.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "built_files.h"
#include "files.h"
#include "localiser/meravint.h"
#include "proc_address.h"
#include "sample_medium_layout.h"
#include "scoped_language.h"
#include "temp_folder.h"

namespace {

// Gives paths below SAMPLE_SOURCE, whose files the installed ones are compared against byte for
// byte.
std::string SampleSource(const std::string& relative) { return WinePathOf(SAMPLE_SOURCE) + "\\" + relative; }

}  // namespace

// For each language, lays out the sample medium in a fresh temp root and runs the Printer section
// with the medium as both script and archive folder. ENU gets its own README.TXT and COLOURS.ICM.
// DEU falls back to ENG for COLOURS.ICM, and both languages take HELP.TXT from ENG.
TEST(SampleMediumTest, InstallsEveryFileFromTheFolderTheGuideNames) {
  const struct {
    const char* language;
    // Where each of PRINTER.INF, README.TXT, HELP.TXT and COLOURS.ICM comes from.
    std::vector<std::string> sources;
  } cases[] = {
      {"ENU",
       {"driver\\ENU\\drv\\PRINTER.INF", "driver\\ENU\\README.TXT", "driver\\ENG\\drv\\HELP.TXT",
        "extras\\ENU\\COLOURS.ICM"}},
      {"DEU",
       {"driver\\DEU\\drv\\PRINTER.INF", "driver\\DEU\\README.TXT", "driver\\ENG\\drv\\HELP.TXT",
        "extras\\ENG\\COLOURS.ICM"}},
  };
  const std::vector<std::string> installedNames = {"PRINTER.INF", "README.TXT", "HELP.TXT", "COLOURS.ICM"};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.language);
    // Scoped to this row, so each row sets its language afresh before the localiser is loaded.
    const ScopedLanguage language(row.language);
    TempFolder root;
    const std::string medium = root.Join("MEDIUM");
    const std::string installed = root.Join("INSTALLED");
    CreateFolders(installed);
    ASSERT_TRUE(LayOutSampleMedium(WinePathOf(SAMPLE_FOLDER), WinePathOf(DUNZIP32_DLL), medium));

    // Loaded inside the row after the language is set, and freed before the files are checked.
    HMODULE meravint = LoadLibraryA(WinePathOf(MERAVINT_DLL).c_str());
    ASSERT_NE(meravint, nullptr);
    const std::string arguments = "Printer," + medium + "," + medium + "," + installed;
    EXPECT_EQ(ProcAddress<StartLocaliserFn>(meravint, "StartLocaliser")(arguments.c_str()), 0);
    FreeLibrary(meravint);

    EXPECT_EQ(NamesIn(installed), (std::vector<std::string>{"COLOURS.ICM", "HELP.TXT", "PRINTER.INF", "README.TXT"}));
    // installedNames and row.sources share indices, so entry i of each names the same file.
    for (std::size_t i = 0; i < installedNames.size(); ++i) {
      const std::string path = installed + "\\" + installedNames[i];
      EXPECT_TRUE(FileExists(path) && ReadTextFile(path) == ReadTextFile(SampleSource("files\\" + row.sources[i])))
          << installedNames[i] << " is not " << row.sources[i];
    }
  }
}
