// What the checker says of the space an installation takes: a member that
// expands past a sane ratio, packed by the zip archiver and read through the
// shipped program, and the files that outgrow a destination's volume, with the
// free space the in-process check sees answered by a double whatever the
// host's disk holds.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "checker_program.h"
#include "expanding_medium.h"
#include "files.h"
#include "finding_words.h"
#include "free_space_double.h"
#include "medium_check.h"
#include "temp_folder.h"

namespace {

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

std::string VolumeOf(const std::string& folder) {
  char volume[MAX_PATH + 1] = "";
  EXPECT_TRUE(GetVolumePathNameA(folder.c_str(), volume, sizeof volume)) << folder;
  return volume;
}

}  // namespace

TEST(CheckerSpaceTest, TellsAMemberThatExpandsPastASaneRatioInARealArchive) {
  TempFolder root;
  const MediumFolders folders{root.Join("SRC"), root.Join("ARC")};
  ASSERT_TRUE(LayExpandingMedium(folders, root.Join("PACKED")));
  const long long compressed = CompressedZerosSize(folders);
  ASSERT_GT(compressed, 0);
  // What the zip archiver made of it: near deflate's ceiling.
  EXPECT_GT(static_cast<long long>(kZerosSize) / compressed, 1000);
  const std::string media = "\"" + folders.script + "\" \"" + folders.archives + "\"";

  const CheckerOutput text = RunChecker(root, media);
  EXPECT_EQ(text.exitStatus, 1u) << text.out << text.err;
  const std::string line = folders.script +
                           "\\MERAVINT.INI:2: warning: [Printer] ZEROS.DAT (eng, any other "
                           "language such as FRA): DRIVER.ZIP records its member eng\\ZEROS.DAT as 25165824 bytes "
                           "(24.0 MiB) from " +
                           std::to_string(compressed) + " bytes";
  EXPECT_NE(text.out.find(line), std::string::npos) << line << "\n" << text.out;
  EXPECT_NE(text.out.find(": past 200 to 1, more than deflate makes of real files"), std::string::npos) << text.out;
  // One member, one finding; the numbered lines and the small file pass.
  EXPECT_EQ(Count(text.out, "[MC505]"), 1u) << text.out;
  EXPECT_NE(text.out.find("1 section, 2 languages, 6 entries checked: 6 installed, 0 not; 0 errors, 1 warning"),
            std::string::npos)
      << text.out;

  const CheckerOutput json = RunChecker(root, media + " --json");
  EXPECT_EQ(json.exitStatus, 1u) << json.err;
  EXPECT_EQ(Count(json.out, "\"code\": \"MC505\""), 1u) << json.out;
  EXPECT_NE(json.out.find("\"compressedSize\": " + std::to_string(compressed) + ","), std::string::npos) << json.out;
  EXPECT_NE(json.out.find("\"uncompressedSize\": 25165824,"), std::string::npos) << json.out;
  EXPECT_NE(json.out.find("\"limit\": 200"), std::string::npos) << json.out;
}

// The folders of the request on one volume, DEST and WIN, with the three small
// files of the medium installed in them: the height the check finds against
// the free space the double answers for each folder asked.
TEST(CheckerSpaceTest, TellsTheFilesThatOutgrowTheFreeSpaceOfTheirVolume) {
  const std::vector<std::string> members = {"ENG/A.TXT", "ENG/B.TXT", "ENG/CC.INI"};
  const long long a = static_cast<long long>(MemberContent("MAIN.ZIP", members[0]).size());
  const long long b = static_cast<long long>(MemberContent("MAIN.ZIP", members[1]).size());
  const long long c = static_cast<long long>(MemberContent("MAIN.ZIP", members[2]).size());
  const long long all = a + b + c;
  ASSERT_GT(c, a);  // the largest, on line 3
  ASSERT_GT(c, b);
  const struct {
    const char* name;
    long long otherwise;  // the free space of each folder not below
    long long dest;       // DEST's, WIN's; 0: as otherwise
    long long win;
    long long oldA;  // the size of an A.TXT already in DEST; negative: none
    // The finding's free bytes and the folder asked, relative to the root
    // ("" for the root itself); negative: no finding.
    long long free;
    std::string askedOf;
    std::vector<std::string> asked;  // every folder asked, in order
  } cases[] = {
      /* 0 */ {"ample space", 1ll << 40, 0, 0, -1, -1, "", {"DEST", "WIN"}},
      /* 1 */ {"fits to the byte", -1, all, all, -1, -1, "", {"DEST", "WIN"}},
      /* 2 */ {"a byte short", -1, all - 1, all - 1, -1, all - 1, "DEST", {"DEST", "WIN"}},
      /* 3 */
      {"a larger file replaced frees space", -1, all - 20, all - 20, 1000, -1, "", {"DEST", "WIN"}},
      /* 4 */
      {"a smaller file replaced needs the difference", -1, all - 2, all - 2, 1, all - 2, "DEST", {"DEST", "WIN"}},
      /* 5 */
      {"the folders refuse: their parent answers", all - 1, -1, -1, -1, all - 1, "", {"DEST", "", "WIN", ""}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    TempFolder root;
    const MediumFolders folders{root.Join("SRC"), root.Join("ARC")};
    LayMedium({"three small files",
               "[Printer]\r\n"
               "A.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"
               "CC.INI=MAIN.ZIP,NULL,NULL,ENG,WINDOWSDIR,1,Disk 1,1,Disk 1\r\n"
               "B.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n",
               {{"MAIN.ZIP", members}}},
              folders);
    CheckRequest request = RequestFor({}, folders);
    request.languages = {"ENG"};
    request.installationFolder = root.Join("DEST");
    request.windowsFolder = root.Join("WIN");
    request.installationFolderGiven = request.windowsFolderGiven = true;
    CreateFolders(request.installationFolder);
    CreateFolders(request.windowsFolder);
    if (row.oldA >= 0) WriteTextFile(root.Join("DEST\\A.TXT"), std::string(static_cast<std::size_t>(row.oldA), 'x'));

    FreeSpaceDouble space(row.otherwise);
    if (row.dest != 0) space.Answer(request.installationFolder, row.dest);
    if (row.win != 0) space.Answer(request.windowsFolder, row.win);
    MediumReport report;
    std::string problem;
    ASSERT_TRUE(CheckMedium(request, &report, &problem)) << problem;

    std::vector<std::string> asked;
    for (const std::string& folder : row.asked)
      asked.push_back(folder.empty() ? root.path() + "\\" : root.Join(folder));
    EXPECT_EQ(space.asked(), asked);
    std::vector<const Finding*> found;
    for (const Finding& finding : report.findings) {
      if (finding.code == FindingCode::kVolumeTooSmall) found.push_back(&finding);
    }
    if (row.free < 0) {
      EXPECT_TRUE(found.empty()) << FindingMessage(*found.front());
      EXPECT_EQ(ExitStatusOf(report), row.oldA >= 0 ? kExitWarnings : kExitClean);  // MC501 for the file replaced
      continue;
    }
    ASSERT_EQ(found.size(), 1u);
    const Finding& finding = *found.front();
    // A.TXT is installed first: what it replaces is free by the end.
    const long long needed = row.oldA >= 0 ? all - row.oldA : all;
    EXPECT_EQ(finding.key, "CC.INI");
    EXPECT_EQ(finding.line, 3u);
    EXPECT_EQ(finding.languages, std::vector<std::string>{"ENG"});
    EXPECT_EQ(FactNumber(finding, FactKey::kNeeded), needed);
    EXPECT_EQ(FactNumber(finding, FactKey::kFree), row.free);
    EXPECT_EQ(FactNumber(finding, FactKey::kCount), 3);
    const std::string askedOf = row.askedOf.empty() ? root.path() + "\\" : root.Join(row.askedOf);
    EXPECT_EQ(FactText(finding, FactKey::kFolder), askedOf);
    EXPECT_EQ(FactText(finding, FactKey::kVolume), VolumeOf(request.installationFolder));
    EXPECT_NE(FindingMessage(finding).find("the 3 files installed in this language on the volume " +
                                           VolumeOf(request.installationFolder) + " need " + std::to_string(needed) +
                                           " bytes at the most, but " + std::to_string(row.free) +
                                           " bytes are free there (asked of " + askedOf + ")"),
              std::string::npos)
        << FindingMessage(finding);
  }
}
