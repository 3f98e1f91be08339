// MERAVINT.DLL with our DUNZIP32.DLL beside its script, on archives made with
// zip: the files arrive byte-exact where the script sends them, and the
// localiser's ladder and disk prompt react to the library's real results.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "built_files.h"
#include "disk_prompt_double.h"
#include "files.h"
#include "localiser/meravint.h"
#include "proc_address.h"
#include "scoped_language.h"
#include "system_folders.h"
#include "temp_folder.h"

namespace {

// A file of the medium as zip packed it, or an archive made from them.
std::string Media(const std::string& relative) { return WinePathOf(MEDIA_FOLDER) + "\\" + relative; }

// A file the run places outside the test's own folders, removed before and after.
class PlacedOutside {
 public:
  explicit PlacedOutside(std::string path) : path_(std::move(path)) { DeleteFileA(path_.c_str()); }
  ~PlacedOutside() { DeleteFileA(path_.c_str()); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

class LocaliserEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    meravint_ = LoadLibraryA(WinePathOf(MERAVINT_DLL).c_str());
    ASSERT_NE(meravint_, nullptr);
    startLocaliser_ = ProcAddress<StartLocaliserFn>(meravint_, "StartLocaliser");
    ASSERT_NE(startLocaliser_, nullptr);
    for (const std::string* folder : {&scriptFolder_, &archiveFolder_, &installationFolder_}) CreateFolders(*folder);
    ASSERT_TRUE(CopyFileA(WinePathOf(DUNZIP32_DLL).c_str(), (scriptFolder_ + "\\DUNZIP32.DLL").c_str(), FALSE));
  }

  void TearDown() override {
    if (meravint_ != nullptr) FreeLibrary(meravint_);
  }

  void PutArchiveInPlace(const std::string& name) {
    ASSERT_TRUE(CopyFileA(Media(name).c_str(), (archiveFolder_ + "\\" + name).c_str(), FALSE)) << name;
  }

  int RunSection(const std::string& lines) {
    WriteTextFile(scriptFolder_ + "\\MERAVINT.INI", "[Drivers]\r\n" + lines);
    const std::string arguments = "Drivers," + scriptFolder_ + "," + archiveFolder_ + "," + installationFolder_;
    return startLocaliser_(arguments.c_str());
  }

  // The installed file holds exactly the bytes of the medium's file.
  void ExpectSameFile(const std::string& installed, const std::string& original) {
    ASSERT_TRUE(FileExists(installed)) << installed << " did not arrive";
    const std::string bytes = ReadTextFile(installed);
    EXPECT_FALSE(bytes.empty());
    EXPECT_TRUE(bytes == ReadTextFile(Media(original))) << installed << " differs from " << original;
  }

  ScopedLanguage language_{"deu"};
  TempFolder root_;
  std::string scriptFolder_ = root_.Join("SRC");
  std::string archiveFolder_ = root_.Join("ARC");
  std::string installationFolder_ = root_.Join("DEST");
  HMODULE meravint_ = nullptr;
  StartLocaliserFn startLocaliser_ = nullptr;
};

int NoDiskExpected(const ShownPrompt& prompt) {
  ADD_FAILURE() << "unexpected disk prompt: " << prompt.text;
  return IDCANCEL;
}

// key=archive,alternative,subFolder,fallback,destination,disk,label,alternative disk,alternative label

}  // namespace

TEST_F(LocaliserEndToEndTest, InstallsTheLanguageCopyTheFallbackAndGoesOnPastACorruptArchive) {
  PutArchiveInPlace("MAIN.ZIP");
  PutArchiveInPlace("BAD.ZIP");
  const PlacedOutside systemFile(SystemFolder() + "\\MVE2E_SYSTEM.INI");
  const PlacedOutside windowsFile(WindowsFolder() + "\\MVE2E_WINDOWS.INI");
  ASSERT_FALSE(FileExists(systemFile.path()));
  ASSERT_FALSE(FileExists(windowsFile.path()));
  DiskPromptDouble prompts(meravint_, NoDiskExpected);

  EXPECT_EQ(RunSection("PRINTER.DLL=MAIN.ZIP,NULL,drv,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"
                       "HELP.TXT=MAIN.ZIP,NULL,drv,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"
                       "BROKEN.TXT=BAD.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"
                       "LIESMICH.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"
                       "MVE2E_SYSTEM.INI=MAIN.ZIP,NULL,NULL,ENG,SYSTEMDIR,1,Disk 1,1,Disk 1\r\n"
                       "MVE2E_WINDOWS.INI=MAIN.ZIP,NULL,NULL,ENG,WINDOWSDIR,1,Disk 1,1,Disk 1\r\n"
                       "NOWHERE.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"),
            0);

  EXPECT_EQ(NamesIn(installationFolder_), (std::vector<std::string>{"HELP.TXT", "LIESMICH.TXT", "PRINTER.DLL"}));
  ExpectSameFile(installationFolder_ + "\\PRINTER.DLL", "main\\DEU\\drv\\PRINTER.DLL");  // deflated
  ExpectSameFile(installationFolder_ + "\\HELP.TXT", "main\\ENG\\drv\\HELP.TXT");        // only the fall-back
  ExpectSameFile(installationFolder_ + "\\LIESMICH.TXT", "main\\DEU\\LIESMICH.TXT");     // stored
  ExpectSameFile(systemFile.path(), "main\\DEU\\MVE2E_SYSTEM.INI");
  ExpectSameFile(windowsFile.path(), "main\\DEU\\MVE2E_WINDOWS.INI");
  EXPECT_FALSE(FileExists(SystemFolder() + "\\NOWHERE.TXT"));
  EXPECT_FALSE(FileExists(WindowsFolder() + "\\NOWHERE.TXT"));
}

TEST_F(LocaliserEndToEndTest, TakesEveryFileFromTheAlternativeArchiveWhenItLiesInTheArchiveFolder) {
  PutArchiveInPlace("MAIN.ZIP");
  PutArchiveInPlace("ALT.ZIP");
  DiskPromptDouble prompts(meravint_, NoDiskExpected);

  EXPECT_EQ(RunSection("PRINTER.DLL=MAIN.ZIP,ALT.ZIP,drv,ENG,INSTALLDIR,1,Disk 1,2,Disk 2\r\n"
                       "EXTRA.DLL=MAIN.ZIP,ALT.ZIP,drv,ENG,INSTALLDIR,1,Disk 1,2,Disk 2\r\n"),
            0);

  EXPECT_EQ(NamesIn(installationFolder_), (std::vector<std::string>{"EXTRA.DLL", "PRINTER.DLL"}));
  ExpectSameFile(installationFolder_ + "\\PRINTER.DLL", "alternative\\DEU\\drv\\PRINTER.DLL");
  ExpectSameFile(installationFolder_ + "\\EXTRA.DLL", "alternative\\DEU\\drv\\EXTRA.DLL");
}

TEST_F(LocaliserEndToEndTest, AsksForTheDiskOfAnArchiveOutOfReachAndInstallsOnceItIsInPlace) {
  PutArchiveInPlace("MAIN.ZIP");
  DiskPromptDouble prompts(meravint_, [&](const ShownPrompt&) {
    PutArchiveInPlace("ALT.ZIP");  // the user inserts disk 2
    return IDOK;
  });

  // Not in MAIN.ZIP (11), so the alternative archive, which is not there yet (9).
  EXPECT_EQ(RunSection("EXTRA.DLL=MAIN.ZIP,ALT.ZIP,drv,ENG,INSTALLDIR,1,Disk 1,2,Disk 2\r\n"
                       "LIESMICH.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"),
            0);

  ASSERT_EQ(prompts.shown().size(), 1u);
  EXPECT_EQ(prompts.shown()[0].text, "Please insert Disk 2 in source drive");
  EXPECT_EQ(prompts.shown()[0].caption, archiveFolder_ + "\\ALT.ZIP:deu\\drv\\EXTRA.DLL");
  EXPECT_EQ(NamesIn(installationFolder_), (std::vector<std::string>{"EXTRA.DLL", "LIESMICH.TXT"}));
  ExpectSameFile(installationFolder_ + "\\EXTRA.DLL", "alternative\\DEU\\drv\\EXTRA.DLL");
  ExpectSameFile(installationFolder_ + "\\LIESMICH.TXT", "main\\DEU\\LIESMICH.TXT");
}

TEST_F(LocaliserEndToEndTest, CancelAtTheDiskPromptEndsTheRunBeforeTheLaterKeys) {
  PutArchiveInPlace("MAIN.ZIP");
  DiskPromptDouble prompts(meravint_, [](const ShownPrompt&) { return IDCANCEL; });

  EXPECT_EQ(RunSection("PRINTER.DLL=DISK2.ZIP,NULL,drv,ENG,INSTALLDIR,2,Disk 2,2,Disk 2\r\n"
                       "LIESMICH.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"),
            0);

  ASSERT_EQ(prompts.shown().size(), 1u);
  EXPECT_EQ(prompts.shown()[0].text, "Please insert Disk 2 in source drive");
  EXPECT_EQ(prompts.shown()[0].caption, archiveFolder_ + "\\DISK2.ZIP:deu\\drv\\PRINTER.DLL");
  EXPECT_EQ(NamesIn(installationFolder_), std::vector<std::string>{});
}

TEST_F(LocaliserEndToEndTest, InstallsEveryFileOfASectionOfThreeHundredKeys) {
  PutArchiveInPlace("MANY.ZIP");
  DiskPromptDouble prompts(meravint_, NoDiskExpected);
  std::string lines;
  std::vector<std::string> names;
  for (int number = 1; number <= 300; ++number) {
    char name[32];
    std::snprintf(name, sizeof name, "LOCALISED_FILE_%03d.TXT", number);
    names.push_back(name);
    lines += names.back() + "=MANY.ZIP,NULL,many,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n";
  }

  EXPECT_EQ(RunSection(lines), 0);

  EXPECT_EQ(NamesIn(installationFolder_), names);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    ExpectSameFile(installationFolder_ + "\\" + name, "many\\DEU\\many\\" + name);
  }
}
