// MERAVINT.DLL with our DUNZIP32.DLL beside its script, on archives made with
// zip: the files arrive byte-exact where the script sends them, and the
// localiser's ladder and disk prompt react to the library's real results.
#include "localiser_end_to_end.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "code_page_text.h"
#include "disk_prompt_double.h"
#include "files.h"
#include "system_folders.h"

namespace {

// A file the run places outside the test's own folders, removed before and after.
class PlacedOutside {
 public:
  // Deleting on construction means the later absence checks still hold meaning when an earlier run
  // left the file behind.
  explicit PlacedOutside(std::string path) : path_(std::move(path)) { DeleteFileA(path_.c_str()); }
  ~PlacedOutside() { DeleteFileA(path_.c_str()); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Fails the test when the localiser prompts for a disk, and cancels so the run does not wait.
int NoDiskExpected(const ShownPrompt& prompt) {
  ADD_FAILURE() << "unexpected disk prompt: " << prompt.text;
  return IDCANCEL;
}

// key=archive,alternative,subFolder,fallback,destination,disk,label,alternative disk,alternative label

}  // namespace

// PRINTER.DLL, LIESMICH.TXT and the umlaut name come from the DEU copies. HELP.TXT exists only as
// the ENG fall-back, and BROKEN.TXT in BAD.ZIP fails without stopping the later keys. The two INI
// files go to the system and Windows folders, and NOWHERE.TXT must arrive in none of the three
// folders.
TEST_F(LocaliserEndToEndTest, InstallsTheLanguageCopyTheFallbackAndGoesOnPastACorruptArchive) {
  PutArchiveInPlace("MAIN.ZIP");
  PutArchiveInPlace("BAD.ZIP");
  // Both files are removed before the run and again when the test ends, even after a failed
  // assertion.
  const PlacedOutside systemFile(SystemFolder() + "\\MVE2E_SYSTEM.INI");
  const PlacedOutside windowsFile(WindowsFolder() + "\\MVE2E_WINDOWS.INI");
  ASSERT_FALSE(FileExists(systemFile.path()));
  ASSERT_FALSE(FileExists(windowsFile.path()));
  // Stored by zip under a UTF-8 locale: raw UTF-8 without the UTF-8 flag.
  const std::string overview = AnsiOf(L"\u00dcBERSICHT.TXT");
  // An empty conversion means the character has no form in the ANSI code page, and then the key
  // could not name it.
  ASSERT_FALSE(overview.empty()) << "the ANSI code page has no U umlaut";
  DiskPromptDouble prompts(meravint_, NoDiskExpected);

  EXPECT_EQ(RunSection("PRINTER.DLL=MAIN.ZIP,NULL,drv,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"
                       "HELP.TXT=MAIN.ZIP,NULL,drv,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"
                       "BROKEN.TXT=BAD.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"
                       "LIESMICH.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n" +
                       overview +
                       "=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"
                       "MVE2E_SYSTEM.INI=MAIN.ZIP,NULL,NULL,ENG,SYSTEMDIR,1,Disk 1,1,Disk 1\r\n"
                       "MVE2E_WINDOWS.INI=MAIN.ZIP,NULL,NULL,ENG,WINDOWSDIR,1,Disk 1,1,Disk 1\r\n"
                       "NOWHERE.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"),
            0);

  // BROKEN.TXT and NOWHERE.TXT are absent. std::string compares bytes as unsigned, so the umlaut
  // name sorts after the ASCII names.
  EXPECT_EQ(NamesIn(installationFolder_),
            (std::vector<std::string>{"HELP.TXT", "LIESMICH.TXT", "PRINTER.DLL", overview}));
  ExpectSameFile(installationFolder_ + "\\PRINTER.DLL", "main\\DEU\\drv\\PRINTER.DLL");  // deflated
  ExpectSameFile(installationFolder_ + "\\" + overview, "main\\DEU\\" + overview);
  ExpectSameFile(installationFolder_ + "\\HELP.TXT", "main\\ENG\\drv\\HELP.TXT");     // only the fall-back
  ExpectSameFile(installationFolder_ + "\\LIESMICH.TXT", "main\\DEU\\LIESMICH.TXT");  // stored
  ExpectSameFile(systemFile.path(), "main\\DEU\\MVE2E_SYSTEM.INI");
  ExpectSameFile(windowsFile.path(), "main\\DEU\\MVE2E_WINDOWS.INI");
  EXPECT_FALSE(FileExists(SystemFolder() + "\\NOWHERE.TXT"));
  EXPECT_FALSE(FileExists(WindowsFolder() + "\\NOWHERE.TXT"));
}

// Both archives are present and ALT.ZIP is named as the alternative for each key. Both files then
// come from ALT.ZIP's DEU copies, even PRINTER.DLL, which MAIN.ZIP also yields in the first test.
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
  // The answer copies ALT.ZIP into the archive folder before returning IDOK, as a user inserting
  // disk 2 would, so the later extraction finds it.
  DiskPromptDouble prompts(meravint_, [&](const ShownPrompt&) {
    PutArchiveInPlace("ALT.ZIP");  // the user inserts disk 2
    return IDOK;
  });

  // Not in MAIN.ZIP (11), so the alternative archive, which is not there yet (9).
  EXPECT_EQ(RunSection("EXTRA.DLL=MAIN.ZIP,ALT.ZIP,drv,ENG,INSTALLDIR,1,Disk 1,2,Disk 2\r\n"
                       "LIESMICH.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"),
            0);

  // There is exactly one prompt, because LIESMICH.TXT comes from MAIN.ZIP, which is already in
  // place.
  ASSERT_EQ(prompts.shown().size(), 1u);
  EXPECT_EQ(prompts.shown()[0].text, "Please insert Disk 2 in source drive");
  // The caption joins the archive path and the member path with a colon. The member path is the
  // language code in lower case, then the sub-folder, then the name.
  EXPECT_EQ(prompts.shown()[0].caption, archiveFolder_ + "\\ALT.ZIP:deu\\drv\\EXTRA.DLL");
  EXPECT_EQ(NamesIn(installationFolder_), (std::vector<std::string>{"EXTRA.DLL", "LIESMICH.TXT"}));
  ExpectSameFile(installationFolder_ + "\\EXTRA.DLL", "alternative\\DEU\\drv\\EXTRA.DLL");
  ExpectSameFile(installationFolder_ + "\\LIESMICH.TXT", "main\\DEU\\LIESMICH.TXT");
}

TEST_F(LocaliserEndToEndTest, CancelAtTheDiskPromptEndsTheRunBeforeTheLaterKeys) {
  PutArchiveInPlace("MAIN.ZIP");
  DiskPromptDouble prompts(meravint_, [](const ShownPrompt&) { return IDCANCEL; });

  // DISK2.ZIP is never put in place, so the first key prompts. After the cancel the run still
  // returns 0, and LIESMICH.TXT is not installed although MAIN.ZIP is present.
  EXPECT_EQ(RunSection("PRINTER.DLL=DISK2.ZIP,NULL,drv,ENG,INSTALLDIR,2,Disk 2,2,Disk 2\r\n"
                       "LIESMICH.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"),
            0);

  ASSERT_EQ(prompts.shown().size(), 1u);
  EXPECT_EQ(prompts.shown()[0].text, "Please insert Disk 2 in source drive");
  EXPECT_EQ(prompts.shown()[0].caption, archiveFolder_ + "\\DISK2.ZIP:deu\\drv\\PRINTER.DLL");
  EXPECT_EQ(NamesIn(installationFolder_), std::vector<std::string>{});
}

// A section of 300 keys. The three-digit numbers make the generated names already come in the
// sorted order that NamesIn returns.
TEST_F(LocaliserEndToEndTest, InstallsEveryFileOfASectionOfThreeHundredKeys) {
  PutArchiveInPlace("MANY.ZIP");
  DiskPromptDouble prompts(meravint_, NoDiskExpected);
  std::string lines;
  std::vector<std::string> names;
  for (int number = 1; number <= 300; ++number) {
    char name[32];
    // %03d pads 7 to 007, giving LOCALISED_FILE_007.TXT.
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

// The caller's current directory plays no part: the script folder is made
// current before any other folder is used.
TEST_F(LocaliserEndToEndTest, TakesRelativeFoldersFromTheScriptFolderAndDropsWhatFollowsAComma) {
  PutArchiveInPlace("MAIN.ZIP");
  DiskPromptDouble prompts(meravint_, NoDiskExpected);
  WriteTextFile(scriptFolder_ + "\\MERAVINT.INI",
                "[Drivers]\r\nHELP.TXT=MAIN.ZIP,NULL,drv,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n");
  const std::string belowScript = scriptFolder_ + "\\DEST";
  // In row 1 the arguments read Drivers,SRC,ARC,DEST,B. The file must reach DEST and not this
  // folder, whose name includes ",B".
  const std::string withComma = installationFolder_ + ",B";
  CreateFolders(belowScript);
  CreateFolders(withComma);
  const std::string* const folders[] = {&belowScript, &withComma, &installationFolder_};
  const struct {
    const char* name;
    std::string archiveAndInstallationFolders;
    std::string installedIn;
  } cases[] = {
      /* 0 */ {"relative to the script folder, not to the caller's", "..\\ARC,DEST", belowScript},
      /* 1 */ {"a comma in the installation folder ends it", archiveFolder_ + "," + withComma, installationFolder_},
  };
  // Each row first clears HELP.TXT from all three candidate folders, so a copy left by the
  // previous row cannot satisfy the checks.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    for (const std::string* folder : folders) DeleteFileA((*folder + "\\HELP.TXT").c_str());
    // From here "..\ARC" is no folder and "DEST" is the installation folder.
    SetCurrentDirectoryA(root_.path().c_str());
    // Row 0 passes ..\ARC and DEST. Resolved from SRC these are <root>\ARC and <root>\SRC\DEST, so
    // HELP.TXT must land in belowScript.
    const std::string arguments = "Drivers," + scriptFolder_ + "," + row.archiveAndInstallationFolders;
    EXPECT_EQ(startLocaliser_(arguments.c_str()), 0);
    // HELP.TXT exists only as the ENG fall-back, so that copy is the one expected.
    ExpectSameFile(row.installedIn + "\\HELP.TXT", "main\\ENG\\drv\\HELP.TXT");
    for (const std::string* folder : folders) {
      if (*folder == row.installedIn) continue;
      EXPECT_FALSE(FileExists(*folder + "\\HELP.TXT")) << "also in " << *folder;
    }
  }
}
