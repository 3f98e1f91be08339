// Every key of a section worked on whole, through StartLocaliser on Wine's
// profile functions: long key lists and values, entries that name no archive,
// and the heap given back on every way out of the run.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "disk_prompt_double.h"
#include "heap_usage.h"
#include "import_patch.h"
#include "localiser_fixture.h"

namespace {

constexpr char kPlainValue[] = "main.zip,NULL,NULL,FALL,INSTALLDIR,1,Disk 1,2,Disk 2";

std::string Numbered(const char* prefix, int number, const char* suffix) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", number);
  return prefix + std::string(digits) + suffix;
}

// Wine's profile functions take a key name of 32,767 characters or more as
// whatever lay on the stack in its place (a crash, another key's value or the
// key list): the scripts' long key lists are made of keys below that.
constexpr std::size_t kLongestKeyWineReads = 32766;

// `count` keys whose names, each with its NUL, and the closing NUL take exactly
// `bytes`.
std::vector<std::string> KeysTaking(std::size_t bytes, std::size_t count) {
  const std::size_t letters = bytes - 1 - count;
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t length = i + 1 < count ? letters / count : letters - (count - 1) * (letters / count);
    std::string key = "k" + std::to_string(i) + "_";
    key.append(length - key.size(), static_cast<char>('a' + i % 26));
    keys.push_back(key);
  }
  return keys;
}

std::string SectionOf(const std::vector<std::string>& keys) {
  std::string section = "[S]\n";
  for (const std::string& key : keys) section += key + "=" + kPlainValue + "\n";
  return section;
}

std::vector<std::string> MemberPaths(const std::vector<Call>& calls) {
  std::vector<std::string> members;
  for (const Call& call : calls) members.push_back(call.memberPath);
  return members;
}

std::vector<std::string> LanguageMembers(const std::vector<std::string>& keys) {
  std::vector<std::string> members;
  for (const std::string& key : keys) members.push_back("deu\\" + key);
  return members;
}

// Where two long lists first part, for a failure that can be read.
std::string FirstDifference(const std::vector<std::string>& seen, const std::vector<std::string>& expected) {
  for (std::size_t i = 0; i < seen.size() && i < expected.size(); ++i) {
    if (seen[i] != expected[i]) return "at " + std::to_string(i) + ": " + seen[i] + " instead of " + expected[i];
  }
  return std::to_string(seen.size()) + " calls instead of " + std::to_string(expected.size());
}

// Fills a stretch of the stack below the caller's frame with letters and returns:
// the frames of the caller's next call lie on them, so a read of what nobody
// wrote there shows as a name made of letters.
__attribute__((noinline)) void PaintStackBelow() {
  volatile char paint[64 * 1024];
  for (std::size_t i = 0; i < sizeof paint; ++i) paint[i] = 'q';
}

std::vector<std::string> g_searched;
HANDLE(WINAPI* g_realFindFirstFileA)(LPCSTR, LPWIN32_FIND_DATAA);

HANDLE WINAPI RecordingFindFirstFileA(LPCSTR path, LPWIN32_FIND_DATAA data) {
  g_searched.push_back(path);
  return g_realFindFirstFileA(path, data);
}

class WholeEntriesTest : public LocaliserTest {
 protected:
  ScopedLanguage language_{"deu"};
};

}  // namespace

TEST_F(WholeEntriesTest, WorksOnEveryKeyOfALongSectionOnceAndInOrder) {
  InstallDouble();
  std::vector<std::string> keys;
  for (int i = 0; i < 2000; ++i) keys.push_back(Numbered("file_", i, ".txt"));
  WriteScript(SectionOf(keys));
  ResetDouble();

  EXPECT_EQ(Run(Arguments("S")), 0);

  const std::vector<std::string> members = MemberPaths(Calls());
  const std::vector<std::string> expected = LanguageMembers(keys);
  EXPECT_TRUE(members == expected) << FirstDifference(members, expected);
}

TEST_F(WholeEntriesTest, KeyListsAroundTheFirstReadSizeGiveTheirKeysAndNoOther) {
  InstallDouble();
  for (std::size_t bytes : {499u, 500u, 501u}) {
    SCOPED_TRACE(std::to_string(bytes) + "-byte key list");
    const std::vector<std::string> keys = KeysTaking(bytes, 8);
    WriteScript(SectionOf(keys));
    ResetDouble();
    const std::string arguments = Arguments("S");

    PaintStackBelow();
    EXPECT_EQ(Run(arguments), 0);

    const std::vector<std::string> members = MemberPaths(Calls());
    const std::vector<std::string> expected = LanguageMembers(keys);
    EXPECT_TRUE(members == expected) << FirstDifference(members, expected);
  }
}

TEST_F(WholeEntriesTest, ReadsLongValuesWholeAndSkipsPathsThatDoNotFit) {
  InstallDouble();
  const std::string next = std::string("z.txt=") + kPlainValue + "\n";
  // The value of a.txt with its sub-folder, padded to 1,500 characters by the
  // last label.
  auto valueWith = [](const std::string& alternative, const std::string& subFolder) {
    std::string value = "main.zip," + alternative + "," + subFolder + ",FALL,INSTALLDIR,1,Disk 1,2,";
    value.append(1500 - value.size(), 'L');
    return value;
  };
  const std::string longAlternative(500, 'n');
  const std::string wideSubFolder(600, 's');
  const std::string tooWideSubFolder(1100, 's');
  const struct {
    const char* name;
    std::string value;
    std::vector<std::string> members;
  } cases[] = {
      /* 0 */ {"sub-folder past character 499", valueWith(longAlternative, "drv"), {"deu\\drv\\a.txt", "deu\\z.txt"}},
      /* 1 */
      {"sub-folder across character 499",
       valueWith("NULL", wideSubFolder),
       {"deu\\" + wideSubFolder + "\\a.txt", "deu\\z.txt"}},
      /* 2 */ {"member path too long for its buffer: skipped", valueWith("NULL", tooWideSubFolder), {"deu\\z.txt"}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.value.size(), 1500u);
    WriteScript("[S]\na.txt=" + row.value + "\n" + next);
    ResetDouble();
    EXPECT_EQ(Run(Arguments("S")), 0);
    const std::vector<Call> calls = Calls();
    EXPECT_EQ(MemberPaths(calls), row.members);
    for (const Call& call : calls) EXPECT_EQ(call.archivePath, archiveFolder_ + "\\main.zip");
  }
}

TEST_F(WholeEntriesTest, AnEmptyArchiveNameSkipsTheKeyAndAnEmptyAlternativeNamesNone) {
  InstallDouble();
  // alt.zip lies in the archive folder: an existence test of it would make it
  // the archive of the attempt.
  WriteTextFile(archiveFolder_ + "\\alt.zip", "zip");
  const char* first = "s.txt=main.zip,NULL,NULL,FALL,SYSTEMDIR,1,Disk 1,2,Disk 2\n";
  const char* last = "z.txt=main.zip,NULL,NULL,FALL,unknown,1,Disk 1,2,Disk 2\n";
  const struct {
    const char* name;
    const char* entry;  // between s.txt and z.txt
    std::vector<int> results;
    std::vector<std::string> members;
    std::vector<std::string> archives;  // archive folder + backslash + this
    std::vector<std::string> prompts;   // labels of the prompts, each answered OK
  } cases[] = {
      /* 0 */ {"KEY=", "e.txt=\n", {}, {"deu\\s.txt", "deu\\z.txt"}, {"main.zip", "main.zip"}, {}},
      /* 1 */
      {"KEY=,alt.zip,...",
       "e.txt=,alt.zip,NULL,FALL,WINDOWSDIR,1,Disk 1,2,Disk 2\n",
       {},
       {"deu\\s.txt", "deu\\z.txt"},
       {"main.zip", "main.zip"},
       {}},
      /* 2 */
      {"empty alternative: 11 goes to the fall-back folder",
       "e.txt=main.zip,,NULL,FALL,SYSTEMDIR,1,Disk 1,2,Disk 2\n",
       {0, 11, 11, 0},
       {"deu\\s.txt", "deu\\e.txt", "FALL\\e.txt", "deu\\z.txt"},
       {"main.zip", "main.zip", "main.zip", "main.zip"},
       {}},
      /* 3 */
      {"empty alternative: 9 after 11 asks for the main disk",
       "e.txt=main.zip,,NULL,FALL,SYSTEMDIR,1,Disk 1,2,Disk 2\n",
       {0, 11, 9, 0, 0},
       {"deu\\s.txt", "deu\\e.txt", "FALL\\e.txt", "FALL\\e.txt", "deu\\z.txt"},
       {"main.zip", "main.zip", "main.zip", "main.zip", "main.zip"},
       {"Disk 1"}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    WriteScript(std::string("[S]\n") + first + row.entry + last);
    ResetDouble();
    for (std::size_t i = 0; i < row.results.size(); ++i) Script(static_cast<int>(i), row.results[i]);
    std::vector<int> answers(row.prompts.size(), IDOK);
    DiskPromptDouble prompts(meravint_, answers);
    g_searched.clear();
    ImportPatch search(meravint_, "kernel32.dll", "FindFirstFileA", AsReplacement(&RecordingFindFirstFileA));
    g_realFindFirstFileA = search.original<decltype(g_realFindFirstFileA)>();

    EXPECT_EQ(Run(Arguments("S")), 0);

    const std::vector<Call> calls = Calls();
    EXPECT_EQ(MemberPaths(calls), row.members);
    EXPECT_EQ(calls.size(), row.archives.size());
    for (std::size_t i = 0; i < std::min(calls.size(), row.archives.size()); ++i) {
      SCOPED_TRACE("call " + std::to_string(i));
      EXPECT_EQ(calls[i].archivePath, archiveFolder_ + "\\" + row.archives[i]);
      // The skipped entry leaves the destination as s.txt set it.
      EXPECT_EQ(calls[i].destinationFolder, SystemFolder());
    }
    EXPECT_EQ(prompts.shown().size(), row.prompts.size());
    for (std::size_t i = 0; i < std::min(prompts.shown().size(), row.prompts.size()); ++i) {
      EXPECT_EQ(prompts.shown()[i].text, "Please insert " + row.prompts[i] + " in source drive");
    }
    // Only the entries that name their alternative "NULL" are tested for it.
    for (const std::string& path : g_searched) EXPECT_EQ(path, archiveFolder_ + "\\NULL");
  }
}

TEST_F(WholeEntriesTest, ReadsStopAtTheCeilingWithoutUsingWhatWasCut) {
  InstallDouble();
  // The largest read takes 1 MiB. The key list below reaches it inside the name
  // of the key after b.txt, cut there to the name of the first: a walk that used
  // the cut name would call the first key twice. The long keys between them are
  // skipped, their member paths too long for the call.
  const std::size_t ceiling = 1024 * 1024;
  const std::string cutName = "c_is_cut_at_";
  const std::vector<std::string> longKeys = KeysTaking(ceiling - 13 - sizeof "b.txt" - (cutName.size() + 1), 40);
  std::string longEntries;
  for (const std::string& key : longKeys) {
    ASSERT_LE(key.size(), kLongestKeyWineReads);
    longEntries += key + "=" + kPlainValue + "\n";
  }
  const std::string hugeValue = "main.zip,NULL,NULL,FALL,INSTALLDIR,1," + std::string(ceiling + 100, 'L') + ",1,D";
  const struct {
    const char* name;
    std::string section;
    std::vector<std::string> members;
  } cases[] = {
      /* 0 */
      {"a key list past the ceiling: the cut name is never used",
       cutName + "=" + kPlainValue + "\n" + longEntries + "b.txt=" + kPlainValue + "\n" + cutName +
           "the_ceiling.txt=" + kPlainValue + "\nd.txt=" + kPlainValue + "\n",
       {"deu\\" + cutName, "deu\\b.txt"}},
      /* 1 */
      {"a value past the ceiling: its key is skipped",
       std::string("a.txt=") + kPlainValue + "\nbig.txt=" + hugeValue + "\nz.txt=" + kPlainValue + "\n",
       {"deu\\a.txt", "deu\\z.txt"}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    WriteScript("[S]\n" + row.section);
    ResetDouble();
    EXPECT_EQ(Run(Arguments("S")), 0);
    EXPECT_EQ(MemberPaths(Calls()), row.members);
  }
}

// The measure the heap checks rely on, on the process heap where the localiser
// takes the blocks of its larger reads.
TEST(BusyHeapBytes, SeesBlocksThatAreNotGivenBack) {
  const std::size_t before = BusyHeapBytes();
  ASSERT_GT(before, 0u);
  std::vector<void*> blocks;
  for (int i = 0; i < 100; ++i) blocks.push_back(HeapAlloc(GetProcessHeap(), 0, 1000));
  const std::size_t taken = BusyHeapBytes();
  for (void* block : blocks) HeapFree(GetProcessHeap(), 0, block);
  EXPECT_GE(taken, before + 100 * 1000);
  EXPECT_LT(BusyHeapBytes(), before + 1000);
}

TEST_F(WholeEntriesTest, CancelInTheMiddleOfALongSectionGivesTheHeapBack) {
  InstallDouble();
  // A key list and one value far over the first read's 500 bytes; the 41st key's
  // archive is on a disk the user does not insert.
  std::string section = "[S]\n";
  for (int i = 0; i < 100; ++i) {
    const std::string value =
        i == 40 ? "main.zip,NULL,NULL,FALL,INSTALLDIR,1," + std::string(1500, 'L') + ",1,D" : kPlainValue;
    section += Numbered("cancel_key_", i, ".txt") + "=" + value + "\n";
  }
  WriteScript(section);
  auto cancelledRun = [&] {
    ResetDouble();
    Script(40, 9);
    DiskPromptDouble prompts(meravint_, std::vector<int>{IDCANCEL});
    EXPECT_EQ(Run(Arguments("S")), 0);
    EXPECT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(Calls().size(), 41u) << "cancelled at the 41st key";
  };
  // The first runs settle what Wine and the test keep for good.
  for (int i = 0; i < 3; ++i) cancelledRun();
  const std::size_t before = BusyHeapBytes();
  ASSERT_GT(before, 0u);
  for (int i = 0; i < 100; ++i) cancelledRun();
  // A run that kept even its smallest larger read would keep 1,000 bytes.
  EXPECT_LT(BusyHeapBytes(), before + 100 * 1000 / 4);
}
