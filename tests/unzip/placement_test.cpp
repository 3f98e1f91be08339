// Putting the extracted file in place, with DUNZIP32.DLL's MoveFileExW and
// Sleep replaced through its import table where Windows must be played: a
// real-time scanner or the search indexer holding a file for a moment, which
// nothing in Wine does. A refusal that passes is waited out a bounded number of
// times; a read-only target or a folder in the way is refused at once, as
// Windows refuses it (Wine would replace a read-only file). And a destination
// folder whose name ends in a blank or a dot: the file goes where the folder's
// full path says, as its temporary file did.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "files.h"
#include "import_patch.h"
#include "sample_members.h"
#include "temp_folder.h"
#include "unzip_library.h"
#include "unzip_results.h"
#include "zip_builder.h"

namespace {

const std::string kHelp = LinesOfText(20000);
const std::string kEarlierCopy = "The earlier copy, which a refused move must leave as it was.\r\n";

// The doubles' state: one call of the library at a time.
struct MoveScript {
  int refusals = 0;  // the first calls refused; -1: every call
  DWORD error = ERROR_ACCESS_DENIED;
  bool makeTargetReadOnly = false;  // another program does it during the first refusal
};
MoveScript g_script;
int g_moves = 0;
int g_waits = 0;
DWORD g_waited = 0;
decltype(&MoveFileExW) g_realMoveFileExW;

BOOL WINAPI MoveFileExWDouble(LPCWSTR source, LPCWSTR target, DWORD flags) {
  const int call = g_moves++;
  if (g_script.refusals >= 0 && call >= g_script.refusals) return g_realMoveFileExW(source, target, flags);
  if (g_script.makeTargetReadOnly) SetFileAttributesW(target, FILE_ATTRIBUTE_READONLY);
  SetLastError(g_script.error);
  return FALSE;
}

// Counts the waits instead of waiting: the bound is on what the library asks for.
void WINAPI SleepDouble(DWORD milliseconds) {
  ++g_waits;
  g_waited += milliseconds;
}

class PlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(library_.dunzip(), nullptr);
    WriteTextFile(archive_, BuildZip({DeflatedMember("eng/HELP.TXT", kHelp)}));
    CreateFolders(destination_);
  }

  // The extraction with the doubles in place.
  int ExtractWith(const MoveScript& script, const std::string& folder) {
    ImportPatch move(library_.module(), "kernel32.dll", "MoveFileExW", AsReplacement(&MoveFileExWDouble));
    ImportPatch sleep(library_.module(), "kernel32.dll", "Sleep", AsReplacement(&SleepDouble));
    g_realMoveFileExW = move.original<decltype(&MoveFileExW)>();
    g_script = script;
    g_moves = 0;
    g_waits = 0;
    g_waited = 0;
    return library_.Extract(archive_.c_str(), "eng\\HELP.TXT", folder.c_str());
  }

  UnzipLibrary library_;
  TempFolder root_;
  std::string archive_ = root_.Join("MEDIA.ZIP");
  std::string destination_ = root_.Join("DEST");
  std::string target_ = destination_ + "\\HELP.TXT";
};

}  // namespace

TEST_F(PlacementTest, WaitsOutARefusalThatPassesABoundedNumberOfTimes) {
  const int kForEver = -1;
  const struct {
    const char* name;
    MoveScript script;
    int result;
    int moves;  // -1: more than one, as many as the library allows
  } cases[] = {
      /* 0 */ {"a scanner's open: refused twice, then allowed", {2, ERROR_ACCESS_DENIED}, kExtracted, 3},
      /* 1 */ {"the indexer's open: a sharing violation twice", {2, ERROR_SHARING_VIOLATION}, kExtracted, 3},
      /* 2 */ {"a lock violation once", {1, ERROR_LOCK_VIOLATION}, kExtracted, 2},
      /* 3 */ {"refused for ever", {kForEver, ERROR_ACCESS_DENIED}, kWriteFailed, -1},
      /* 4 */ {"a sharing violation for ever", {kForEver, ERROR_SHARING_VIOLATION}, kWriteFailed, -1},
      /* 5 */ {"a refusal no wait helps", {kForEver, ERROR_NOT_SAME_DEVICE}, kWriteFailed, 1},
      /* 6 */
      {"refused, and the target made read-only meanwhile", {kForEver, ERROR_ACCESS_DENIED, true}, kWriteFailed, 1},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    WriteTextFile(target_, kEarlierCopy);
    EXPECT_EQ(ExtractWith(row.script, destination_), row.result);
    EXPECT_EQ(NamesIn(destination_), std::vector<std::string>{"HELP.TXT"}) << "a temporary file is left";
    if (row.result == kExtracted) {
      EXPECT_TRUE(ReadTextFile(target_) == kHelp) << "content differs";
    } else {
      EXPECT_TRUE(ReadTextFile(target_) == kEarlierCopy) << "the earlier copy changed";
    }
    if (row.moves >= 0) {
      EXPECT_EQ(g_moves, row.moves);
      EXPECT_EQ(g_waits, row.moves - 1);
    } else {
      // About a second in all, in short waits, then the answer as for any refusal.
      EXPECT_GE(g_moves, 5);
      EXPECT_LE(g_moves, 20);
      EXPECT_EQ(g_waits, g_moves - 1);
      EXPECT_GE(g_waited, 500u);
      EXPECT_LE(g_waited, 2000u);
    }
    SetFileAttributesA(target_.c_str(), FILE_ATTRIBUTE_NORMAL);
  }
}

TEST_F(PlacementTest, RefusesAReadOnlyTargetOrAFolderInTheWayAtOnceAsWindowsDoes) {
  const struct {
    const char* name;
    DWORD attributes;  // of the earlier copy; none: a folder of the file's name
  } cases[] = {
      /* 0 */ {"read-only file", FILE_ATTRIBUTE_READONLY},
      /* 1 */ {"read-only hidden system file", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM},
      /* 2 */ {"folder in the way", 0},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    if (row.attributes == 0) {
      WriteTextFile(target_ + "\\INSIDE.TXT", kEarlierCopy);
    } else {
      WriteTextFile(target_, kEarlierCopy);
      ASSERT_TRUE(SetFileAttributesA(target_.c_str(), row.attributes));
    }
    // The move itself would be allowed: under Wine it replaces a read-only file.
    EXPECT_EQ(ExtractWith(MoveScript{0}, destination_), kWriteFailed);
    EXPECT_EQ(g_moves, 0) << "the library tried the move";
    EXPECT_EQ(g_waits, 0) << "the library waited";
    EXPECT_EQ(NamesIn(destination_), std::vector<std::string>{"HELP.TXT"}) << "a temporary file is left";
    if (row.attributes == 0) {
      EXPECT_EQ(ReadTextFile(target_ + "\\INSIDE.TXT"), kEarlierCopy);
      DeleteFileA((target_ + "\\INSIDE.TXT").c_str());
      RemoveDirectoryA(target_.c_str());
    } else {
      EXPECT_NE(GetFileAttributesA(target_.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
      EXPECT_TRUE(ReadTextFile(target_) == kEarlierCopy) << "the earlier copy changed";
      SetFileAttributesA(target_.c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileA(target_.c_str());
    }
  }
  // Made writable, the same file is replaced.
  WriteTextFile(target_, kEarlierCopy);
  EXPECT_EQ(ExtractWith(MoveScript{0}, destination_), kExtracted);
  EXPECT_TRUE(ReadTextFile(target_) == kHelp) << "content differs";
}

// Windows drops trailing blanks and dots from a path's last component only, so
// "DEST " is the folder DEST, and "DEST \" a folder "DEST " that does not exist.
TEST_F(PlacementTest, PutsTheFileWhereTheFolderOfItsTemporaryFileIs) {
  const struct {
    const char* name;
    std::string folder;
    int result;
  } cases[] = {
      /* 0 */ {"trailing blank", destination_ + " ", kExtracted},
      /* 1 */ {"trailing dot", destination_ + ".", kExtracted},
      /* 2 */ {"trailing blanks and dots", destination_ + ". . ", kExtracted},
      /* 3 */ {"blank, then a backslash", destination_ + " \\", kWriteFailed},
      /* 4 */ {"blank inside the path", destination_ + " \\SUB", kWriteFailed},
  };
  CreateFolders(destination_ + "\\SUB");
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ExtractWith(MoveScript{0}, row.folder), row.result);
    if (row.result == kExtracted) {
      EXPECT_EQ(NamesIn(destination_), (std::vector<std::string>{"HELP.TXT", "SUB"}));
      EXPECT_TRUE(ReadTextFile(target_) == kHelp) << "content differs";
      DeleteFileA(target_.c_str());
    } else {
      EXPECT_EQ(g_moves, 0) << "no temporary file was made, so nothing is moved";
    }
    EXPECT_EQ(NamesIn(destination_ + "\\SUB"), std::vector<std::string>{});
    EXPECT_EQ(NamesIn(root_.path()), (std::vector<std::string>{"DEST", "MEDIA.ZIP"}));
  }
}
