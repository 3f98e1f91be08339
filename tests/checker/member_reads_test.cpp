// How often the check reads a member's data: the in-process check of a medium
// whose members every language's run falls back to, with the bytes it reads
// from the archive counted through the test program's own imports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive_read_count.h"
#include "expanding_medium.h"
#include "medium_check.h"
#include "temp_folder.h"

// No language but "eng" has a folder in DRIVER.ZIP: every other language's run
// installs the same members as eng's. The data of each are verified once for
// the whole check, so the runs past the first read no more than lookups do,
// far less than ZEROS.DAT's data alone.
TEST(CheckerMemberReadsTest, VerifiesEachMembersDataOnceHoweverManyRunsInstallIt) {
  TempFolder root;
  const MediumFolders folders{root.Join("SRC"), root.Join("ARC")};
  ASSERT_TRUE(LayExpandingMedium(folders, root.Join("PACKED")));
  const long long zeros = CompressedZerosSize(folders);
  ASSERT_GT(zeros, 0);
  const struct { std::vector<std::string> languages; } rows[] = {{{"eng"}}, {{"eng", "FRA", "ITA", "ESP"}}};
  std::vector<unsigned long long> read;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.languages.size());
    CheckRequest request;
    request.scriptFolder = folders.script;
    request.archiveFolder = folders.archives;
    request.languages = row.languages;
    MediumReport report;
    std::string problem;
    ArchiveReadCount count("DRIVER.ZIP");
    ASSERT_TRUE(CheckMedium(request, &report, &problem)) << problem;
    read.push_back(count.bytes());
    // Every run's every key came to the data and found them whole.
    ASSERT_EQ(report.sections.size(), 1u);
    ASSERT_EQ(report.sections[0].runs.size(), row.languages.size());
    for (const LanguageRun& run : report.sections[0].runs) {
      SCOPED_TRACE(run.language);
      ASSERT_EQ(run.keys.size(), 3u);
      for (const KeyReport& key : run.keys) EXPECT_EQ(key.fate, KeyFate::kInstalled) << key.key;
    }
  }
  // One run reads every member's data, ZEROS.DAT's among them.
  EXPECT_GT(read[0], static_cast<unsigned long long>(zeros));
  EXPECT_LT(read[1] - read[0], static_cast<unsigned long long>(zeros)) << read[0] << " then " << read[1];
}
