// StartLocaliser's entry: the working environment it leaves and the binding of
// the unzip library.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>

#include "import_patch.h"
#include "localiser_fixture.h"
#include "process_observers.h"

TEST_F(LocaliserTest, DunzipAbsentGivesMinusOne) {
  WriteScript("[S]\nf.txt=a.zip,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\n");
  EXPECT_EQ(Run(Arguments("S")), -1);
}

TEST_F(LocaliserTest, DunzipWithoutEntryIsLoadedFreedAndGivesMinusOne) {
  InstallDoubleWithoutEntry();
  LoadLibraryLog loads(meravint_);
  EXPECT_EQ(Run(Arguments("S")), -1);
  EXPECT_EQ(loads.paths(), std::vector<std::string>{scriptFolder_ + "\\DUNZIP32.DLL"});
  EXPECT_EQ(GetModuleHandleA((scriptFolder_ + "\\DUNZIP32.DLL").c_str()), nullptr) << "left loaded";
}

TEST_F(LocaliserTest, LibraryPathHasNoDoubledBackslash) {
  InstallDouble();
  LoadLibraryLog loads(meravint_);
  EXPECT_EQ(Run("S," + scriptFolder_ + "\\," + archiveFolder_ + "," + installationFolder_), 0);
  EXPECT_EQ(loads.paths(), std::vector<std::string>{scriptFolder_ + "\\DUNZIP32.DLL"});
}

TEST_F(LocaliserTest, LeavesTheScriptFolderCurrentAndRecordedForItsDrive) {
  InstallDouble();
  SetCurrentDirectoryA("C:\\");
  EXPECT_EQ(Run(Arguments("S")), 0);
  EXPECT_EQ(CurrentDirectory(), scriptFolder_);
  EXPECT_EQ(Environment("=C:"), scriptFolder_);
}

namespace {

constexpr char kEntry[] = "a.txt=main.zip,NULL,NULL,FALL,INSTALLDIR,1,Disk 1,2,Disk 2\n";

}  // namespace

TEST_F(LocaliserTest, SplitsTheArgumentStringIntoItsFourFields) {
  InstallDouble();
  WriteScript(std::string("[S]\n") + kEntry + "[T]\nt.txt=main.zip,NULL,NULL,FALL,INSTALLDIR,1,D,1,D\n");
  const struct {
    const char* name;
    std::string argumentString;
    int status;
    const char* archivePath;  // of the one call; nullptr: no call
    const char* destinationFolder;
  } cases[] = {
      /* 0 */ {"four fields", Arguments("S"), 0, "$A\\main.zip", "$I"},
      /* 1 */
      {"closing backslash on the script folder",
       "S," + scriptFolder_ + "\\," + archiveFolder_ + "," + installationFolder_, 0, "$A\\main.zip", "$I"},
      /* 2 */ {"a fifth field is ignored", Arguments("S") + ",extra", 0, "$A\\main.zip", "$I"},
      /* 3 */ {"an empty archive folder", "S," + scriptFolder_ + ",," + installationFolder_, 0, "\\main.zip", "$I"},
      /* 4 */ {"empty fields reach their destinations empty", "S," + scriptFolder_ + ",,", 0, "\\main.zip", ""},
      /* 5 */ {"the section is the first field", Arguments("T"), 0, "$A\\main.zip", "$I"},
      /* 6 */
      {"a comma in the archive folder: its rest becomes the installation folder",
       "S," + scriptFolder_ + ",x," + archiveFolder_ + "," + installationFolder_, 0, "x\\main.zip", "$A"},
      /* 7 */ {"over 255 characters", Arguments("S") + "," + std::string(256, 'x'), -1, nullptr, nullptr},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    ResetDouble();
    EXPECT_EQ(Run(row.argumentString), row.status);
    const std::vector<Call> calls = Calls();
    if (row.archivePath == nullptr) {
      EXPECT_EQ(calls.size(), 0u);
      continue;
    }
    EXPECT_EQ(calls.size(), 1u);
    if (calls.size() != 1u) continue;
    EXPECT_EQ(calls[0].archivePath, Expand(row.archivePath));
    EXPECT_EQ(calls[0].destinationFolder, Expand(row.destinationFolder));
  }
}

// Every refusal happens before the directory, the drive's variable or the
// library is touched; an accepted call after refusals shows each released the
// entry.
TEST_F(LocaliserTest, AnswersArgumentMistakesWithMinusOneBeforeChangingAnything) {
  InstallDouble();
  WriteScript(std::string("[S]\n") + kEntry);
  // A script folder of 243 characters leaves no room for "\MERAVINT.INI".
  const std::string longFolder = "C:\\" + std::string(240, 'd');
  constexpr int kRefused = -1;
  const struct {
    const char* name;
    std::optional<std::string> argumentString;  // none: a null pointer
    int status;
    int dunzipCalls;  // kRefused: nothing changed, nothing loaded
  } cases[] = {
      /* 0 */ {"null pointer", std::nullopt, -1, kRefused},
      /* 1 */ {"empty string", "", -1, kRefused},
      /* 2 */ {"four fields", Arguments("S"), 0, 1},
      /* 3 */ {"one field", "S", -1, kRefused},
      /* 4 */ {"two fields", "S," + scriptFolder_, -1, kRefused},
      /* 5 */ {"three fields", "S," + scriptFolder_ + "," + archiveFolder_, -1, kRefused},
      /* 6 */ {"three fields, the last empty", "S," + scriptFolder_ + ",", -1, kRefused},
      /* 7 */ {"four fields, two of them empty", "S," + scriptFolder_ + ",,", 0, 1},
      /* 8 */ {"a fifth field", Arguments("S") + ",extra", 0, 1},
      /* 9 */ {"a section the script lacks: nothing to do", Arguments("X"), 0, 0},
      /* 10 */ {"over 255 characters", Arguments("S") + "," + std::string(256, 'x'), -1, kRefused},
      /* 11 */ {"a script folder too long for the script path", "S," + longFolder + ",A,B", -1, kRefused},
      /* 12 */ {"four fields after the refusals", Arguments("S"), 0, 1},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    ResetDouble();
    SetCurrentDirectoryA(root_.path().c_str());
    SetEnvironmentVariableA("=C:", root_.path().c_str());
    LoadLibraryLog loads(meravint_);
    EXPECT_EQ(startLocaliser_(row.argumentString ? row.argumentString->c_str() : nullptr), row.status);
    const bool refused = row.dunzipCalls == kRefused;
    const std::string folderAfter = refused ? root_.path() : scriptFolder_;
    EXPECT_EQ(CurrentDirectory(), folderAfter);
    EXPECT_EQ(Environment("=C:"), folderAfter);
    const std::vector<std::string> loadsAfter =
        refused ? std::vector<std::string>{} : std::vector<std::string>{scriptFolder_ + "\\DUNZIP32.DLL"};
    EXPECT_EQ(loads.paths(), loadsAfter);
    EXPECT_EQ(Calls().size(), refused ? 0u : static_cast<std::size_t>(row.dunzipCalls));
  }
}

TEST_F(LocaliserTest, ChangesDirectoryAndDriveAsTheScriptFolderAllows) {
  InstallDouble();
  WriteScript(std::string("[S]\n") + kEntry);
  const std::string lowerCase = "c" + scriptFolder_.substr(1);
  const struct {
    const char* name;
    std::string scriptFolder;
    int status;
    std::string currentDirectory;  // afterwards
    std::string driveVariable;     // "=C:" afterwards
    std::string libraryPath;
  } cases[] = {
      /* 0 */ {"upper-case drive", scriptFolder_, 0, scriptFolder_, scriptFolder_, scriptFolder_ + "\\DUNZIP32.DLL"},
      /* 1 */ {"lower-case drive letter", lowerCase, 0, lowerCase, lowerCase, lowerCase + "\\DUNZIP32.DLL"},
      /* 2 */
      {"missing folder: back to the drive's own directory", root_.Join("MISSING"), -1, root_.path(), root_.path(),
       root_.Join("MISSING\\DUNZIP32.DLL")},
      /* 3 */ {"empty script folder", "", -1, "Z:\\", root_.path(), "\\DUNZIP32.DLL"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    LoadLibraryLog loads(meravint_);
    SetEnvironmentVariableA("=C:", root_.path().c_str());
    SetCurrentDirectoryA("Z:\\");
    EXPECT_EQ(Run("S," + row.scriptFolder + "," + archiveFolder_ + "," + installationFolder_), row.status);
    EXPECT_EQ(CurrentDirectory(), row.currentDirectory);
    EXPECT_EQ(Environment("=C:"), row.driveVariable);
    EXPECT_EQ(loads.paths(), std::vector<std::string>{row.libraryPath});
  }
}

TEST_F(LocaliserTest, TakesTheLanguageCodeFromTheProfile) {
  InstallDouble();
  WriteScript(std::string("[S]\n") + kEntry);
  const struct {
    const char* name;
    const char* profileValue;  // nullptr: no value
    const char* memberPath;
  } cases[] = {
      /* 0 */ {"value present", "fra", "fra\\a.txt"},
      /* 1 */ {"no value", nullptr, "eng\\a.txt"},
      /* 2 */ {"longer than 7, kept whole", "language-twelve", "language-twelve\\a.txt"},
      /* 3 */ {"what the profile read admits", "abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrs\\a.txt"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    ScopedLanguage language(row.profileValue);
    ResetDouble();
    EXPECT_EQ(Run(Arguments("S")), 0);
    const std::vector<Call> calls = Calls();
    EXPECT_EQ(calls.size(), 1u);
    if (calls.size() != 1u) continue;
    EXPECT_EQ(calls[0].memberPath, row.memberPath);
  }
}

namespace {

const char* g_systemFolderAnswer;
UINT g_systemFolderLength;

UINT WINAPI SystemFolderDouble(LPSTR buffer, UINT size) {
  if (g_systemFolderAnswer != nullptr && lstrlenA(g_systemFolderAnswer) < static_cast<int>(size)) {
    lstrcpyA(buffer, g_systemFolderAnswer);
  }
  return g_systemFolderLength;
}

}  // namespace

TEST_F(LocaliserTest, BuildsDestinationsFromWhatTheSystemFolderQueryGives) {
  InstallDouble();
  WriteScript(
      "[S]\n"
      "a=m.zip,NULL,NULL,F,SYSTEMDIR,1,D,1,D\n"
      "b=m.zip,NULL,NULL,F,NT40DRIVERSDIR,1,D,1,D\n"
      "c=m.zip,NULL,NULL,F,95DRIVERSDIR,1,D,1,D\n");
  const struct {
    const char* name;
    const char* answer;
    UINT length;
    const char* destinations[3];
  } cases[] = {
      /* 0 */ {"no closing backslash",
               "C:\\SYS",
               6,
               {"C:\\SYS", "C:\\SYS\\spool\\drivers\\w32x86", "C:\\SYS\\spool\\drivers\\win40"}},
      /* 1 */ {"closing backslash", "C:\\", 3, {"C:\\", "C:\\spool\\drivers\\w32x86", "C:\\spool\\drivers\\win40"}},
      /* 2 */ {"failed query", nullptr, 0, {"", "\\spool\\drivers\\w32x86", "\\spool\\drivers\\win40"}},
      /* 3 */ {"too long for 255", nullptr, 300, {"", "\\spool\\drivers\\w32x86", "\\spool\\drivers\\win40"}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    g_systemFolderAnswer = row.answer;
    g_systemFolderLength = row.length;
    ImportPatch query(meravint_, "kernel32.dll", "GetSystemDirectoryA", AsReplacement(&SystemFolderDouble));
    ResetDouble();
    EXPECT_EQ(Run(Arguments("S")), 0);
    const std::vector<Call> calls = Calls();
    EXPECT_EQ(calls.size(), 3u);
    if (calls.size() != 3u) continue;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(calls[i].destinationFolder, row.destinations[i]) << "key " << i;
  }
}
